"""An HTTP proxy that leads to loopback only. Its requests are recorded with via="proxy"."""

import select
import socket
from urllib.parse import urlsplit

from .listener import CHUNK_SIZE, Handler


class ProxyHandler(Handler):
    def do_CONNECT(self):
        self.read_request("proxy")
        with self.connect(urlsplit(f"//{self.path}").port) as upstream:
            self.send_head(200, {})
            self.relay(upstream)

    def do_GET(self):
        request = self.read_request("proxy")
        target = urlsplit(self.path)
        lines = [f"{self.command} {target._replace(scheme='', netloc='').geturl()} {self.request_version}"]
        lines += [f"{name}: {value}" for name, value in request.headers.items() if not name.startswith("proxy-")]
        with self.connect(target.port or 80) as upstream:
            upstream.sendall("\r\n".join([*lines, "", ""]).encode() + request.body)
            self.relay(upstream)

    do_POST = do_GET

    def connect(self, port):
        upstream = socket.create_connection(("127.0.0.1", port))
        self.server.site.proxy_ports.add(upstream.getsockname()[1])
        return upstream

    def relay(self, upstream):
        other_end = {self.connection: upstream, upstream: self.connection}
        while True:
            for source in select.select(list(other_end), [], [])[0]:
                if not (data := source.recv(CHUNK_SIZE)):
                    return
                other_end[source].sendall(data)
