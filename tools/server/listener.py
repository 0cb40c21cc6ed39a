"""The site on the wire: a thread for each connection, and one request on each."""

import contextlib
import socketserver
import ssl
import time
from http.server import BaseHTTPRequestHandler
from urllib.parse import urlsplit

from . import DOMAIN
from .messages import Request

CHUNK_SIZE = 64 * 1024


class Listener(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True
    request_queue_size = 64

    def __init__(self, port, handler, site, tls=None):
        super().__init__(("127.0.0.1", port), handler)
        self.site = site
        self.tls = tls

    def finish_request(self, request, client_address):
        # Clients hang up and refuse certificates all the time here.
        with contextlib.suppress(ConnectionError, ssl.SSLError):
            with self.tls.wrap_socket(request, server_side=True) if self.tls else request as connection:
                super().finish_request(connection, client_address)
                if self.tls:
                    connection.unwrap()  # Without a length, only this tells the end of a body from a cut.


class Handler(BaseHTTPRequestHandler):
    disable_nagle_algorithm = True

    def log_message(self, *_):
        pass

    def read_body(self):
        return self.rfile.read(int(self.headers.get("Content-Length", 0)))

    def read_request(self, via):
        target = urlsplit(self.path)
        host = self.headers.get("Host", "").split(":")[0].lower().removesuffix(f".{DOMAIN}")
        headers = {name.lower(): value for name, value in self.headers.items()}
        body = self.read_body()
        request = Request(self.command, host, target.path, target.query, self.request_version, headers, body, via)
        self.server.site.record(request)
        return request

    def send_head(self, status, headers):
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()


class SiteHandler(Handler):
    def do_GET(self):
        site = self.server.site
        request = self.read_request("https" if self.server.tls else "http")
        fault = site.fault_for(request, self.client_address[1])
        if fault.dead:
            return
        if fault.silent:
            fault.cleared.wait()
        time.sleep(fault.delay)

        reply = fault.reply(request, site.answer)
        request.status = reply.status
        self.send_head(reply.status, reply.headers)
        body = memoryview(reply.body)[: fault.point(fault.drop_after, len(reply.body))]
        if fault.stall_after is not None:
            self.send_body(request, body[: fault.point(fault.stall_after, len(body))], fault)
            fault.cleared.wait()
        self.send_body(request, body, fault)

    do_POST = do_GET

    def send_body(self, request, body, fault):
        """Sends what has not gone out yet."""
        step = min(CHUNK_SIZE, fault.rate // 20 + 1) if fault.rate else CHUNK_SIZE
        while chunk := body[request.sent : request.sent + step]:
            request.sent += len(chunk)
            self.wfile.write(chunk)
            if fault.rate:
                fault.cleared.wait(len(chunk) / fault.rate)
