"""Requests and replies as plain values. A host is always given by its first name: "update", "mirror1"."""

import json
import re
from dataclasses import dataclass, field
from fnmatch import fnmatchcase
from urllib.parse import parse_qsl


@dataclass
class Request:
    method: str
    host: str
    path: str = ""
    query: str = ""
    version: str = "HTTP/1.1"
    headers: dict = field(default_factory=dict)  # by lower-case name
    body: bytes = b""
    via: str = "https"  # or "http", or "proxy" for what the proxy was asked
    # Filled in as the reply goes out:
    status: int = 0
    sent: int = 0

    @property
    def arguments(self):
        return dict(parse_qsl(self.query, keep_blank_values=True))

    @property
    def form(self):
        return dict(parse_qsl(self.body.decode(errors="replace"), keep_blank_values=True))

    def matches(self, host, path):
        """Both are shell patterns, and "|" separates choices of host. A path with "?" is matched with the query."""
        target = f"{self.path}?{self.query}" if "?" in path else self.path
        return any(fnmatchcase(self.host, choice) for choice in host.split("|")) and fnmatchcase(target, path)


@dataclass
class Reply:
    body: bytes = b""
    status: int = 200
    headers: dict = field(default_factory=dict)


def as_reply(value):
    """A handler may also answer with bytes, with text, or with a dictionary or list for JSON."""
    if isinstance(value, Reply):
        return value
    if isinstance(value, (dict, list)):
        return Reply(json.dumps(value).encode(), headers={"Content-Type": "application/json"})
    return Reply(value.encode() if isinstance(value, str) else value)


def error_page(status):
    return Reply(f"<html><body>Error {status}</body></html>".encode(), status, {"Content-Type": "text/html"})


def file_reply(content, request):
    """The whole content, or the one range of it that the request asks for."""
    wanted = re.fullmatch(r"bytes=(\d+)-(\d*)", request.headers.get("range", ""))
    if not wanted:
        return Reply(content, headers={"Accept-Ranges": "bytes"})
    size = len(content)
    first, last = int(wanted[1]), min(int(wanted[2] or size), size - 1)
    if first > last:
        return error_page(416)
    return Reply(memoryview(content)[first : last + 1], 206, {"Content-Range": f"bytes {first}-{last}/{size}"})
