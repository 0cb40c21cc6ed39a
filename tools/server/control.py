"""The control interface: POST /COMMAND with a JSON object of arguments answers with the result as JSON.

From Python, with tools/ on the module path:

    server = Control()
    server.fault(host="update", dead=True)
    server.wait_for_request("backup1", "/infofiles/*")
"""

import contextlib
import http.client
import json
import time
import traceback

from . import CONTROL_PORT
from .listener import Handler


class ControlHandler(Handler):
    def do_POST(self):
        try:
            status, result = 200, self.server.site.commands[self.path[1:]](**json.loads(self.read_body()))
        except Exception:  # The caller is a test, which should fail with the reason.
            status, result = 500, traceback.format_exc()
        body = json.dumps(result).encode()
        self.send_head(status, {"Content-Length": len(body)})
        self.wfile.write(body)


class Control:
    """Every command of the site and of its services is a method here, with keyword arguments."""

    def __getattr__(self, command):
        def call(**arguments):
            with contextlib.closing(http.client.HTTPConnection("127.0.0.1", CONTROL_PORT)) as connection:
                connection.request("POST", f"/{command}", json.dumps(arguments))
                reply = connection.getresponse()
                result = json.load(reply)
            if reply.status != 200:
                raise RuntimeError(result)
            return result

        return call

    def wait_for_request(self, host="*", path="*", timeout=60):
        """The requests that match, as soon as there is one."""
        deadline = time.monotonic() + timeout
        while not (found := self.requests(host=host, path=path)):
            if time.monotonic() > deadline:
                raise TimeoutError(f"no request for {path} reached {host}")
            time.sleep(0.05)
        return found
