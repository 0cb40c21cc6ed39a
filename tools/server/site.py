"""What the hosts serve, what is to go wrong, and what they were asked."""

import base64
import hashlib
import importlib
import pkgutil
import random
import threading
from pathlib import Path

from . import services
from .faults import Fault
from .messages import as_reply, error_page, file_reply


class Site:
    """Shared by the threads of all connections."""

    def __init__(self):
        self._lock = threading.RLock()
        self._faults = []
        self.commands = {}
        # The local ports of the proxy's own connections, by which a request is known to have come through it.
        self.proxy_ports = set()
        for command in self.reset, self.put, self.fault, self.random_faults, self.clear_faults, self.requests:
            self.command(command)
        self.reset()

    # For the services.

    def route(self, host, path):
        """Decorates a handler, which turns a Request into a Reply. See Request.matches; the latest route wins."""

        def add(handler):
            with self._lock:
                self._routes.insert(0, (host, path, handler))
            return handler

        return add

    def file(self, host, path, content):
        """Serves bytes, with ranges. When they are slow to make, pass a cached function that gives them."""
        self.route(host, path)(lambda request: file_reply(content() if callable(content) else content, request))

    def command(self, function):
        """Decorates a function that tests can call by its name. Its arguments and its result travel as JSON."""
        self.commands[function.__name__] = function
        return function

    # The commands.

    def reset(self):
        """Forgets all faults, requests and files, and starts the services afresh."""
        with self._lock:
            self.clear_faults()
            self._routes = []
            self._requests = []
            for module in pkgutil.iter_modules(services.__path__):
                importlib.import_module(f"{services.__name__}.{module.name}").install(self)

    def put(self, host, path, text=None, data=None, file=None, size=None, seed=0):
        """Serves a text, Base64 data, a local file or so many random bytes, and answers with their MD5."""
        if text is not None:
            content = text.encode()
        elif data is not None:
            content = base64.b64decode(data)
        elif file is not None:
            content = Path(file).read_bytes()
        else:
            content = random.Random(seed).randbytes(size)
        self.file(host, path, content)
        return hashlib.md5(content).hexdigest()

    def fault(self, **fields):
        """See Fault for the fields."""
        with self._lock:
            self._faults.append(Fault(**fields))

    def random_faults(self, seed, chance=0.1, host="*", path="*"):
        """A bad network: each kind of trouble strikes a request with this chance."""
        kinds = {"dead": True}, {"status": 503}, {"delay": 1}, {"drop_after": "random"}, {"stall_after": "random"}
        for number, kind in enumerate(kinds):
            self.fault(host=host, path=path, chance=chance, seed=seed * len(kinds) + number, **kind)

    def clear_faults(self):
        """Also lets the silent and the stalled replies go on."""
        with self._lock:
            for fault in self._faults:
                fault.cleared.set()
            self._faults = []

    def requests(self, host="*", path="*"):
        """The requests so far, oldest first, with the fields of Request."""
        with self._lock:
            found = [request for request in self._requests if request.matches(host, path)]
        return [vars(request) | {"body": request.body.decode(errors="replace")} for request in found]

    # For the listeners.

    def record(self, request):
        with self._lock:
            self._requests.append(request)

    def fault_for(self, request, client_port):
        with self._lock:
            proxied = client_port in self.proxy_ports
            return next((fault for fault in self._faults if fault.strikes(request, proxied)), None) or Fault()

    def answer(self, request):
        with self._lock:
            handler = next((handler for host, path, handler in self._routes if request.matches(host, path)), None)
        return as_reply(handler(request)) if handler else error_page(404)
