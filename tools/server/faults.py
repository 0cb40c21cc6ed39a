"""What can be made to go wrong."""

import dataclasses
import random
import re
import threading

from .messages import Reply, error_page


@dataclasses.dataclass
class Fault:
    # Which requests it strikes. Of several faults, the first that was added strikes.
    host: str = "*"  # patterns: see Request.matches
    path: str = "*"
    ranged: bool | None = None  # only requests with a range, or only those without
    direct: bool = False  # only requests that did not come through the proxy
    skip: int = 0  # spares the first so many
    times: int | None = None  # and is used up after so many
    chance: float = 1
    seed: int = 0

    # What happens before the reply.
    dead: bool = False  # hangs up without a word
    silent: bool = False  # says nothing until the faults are cleared, and then answers late
    delay: float = 0  # seconds

    # What becomes of the reply.
    status: int | None = None  # an error page
    redirect: str | None = None  # to this address
    text: str | None = None  # this body, with the status or else 200
    ignore_range: bool = False
    shift_range: int = 0  # serves, and announces, a range that starts so much later
    overrun: int = 0  # so many bytes too many
    corrupt: bool = False  # one byte changed
    headers: dict = dataclasses.field(default_factory=dict)  # set, or removed by None

    # How the body goes out. A point is a number of bytes, or "random".
    drop_after: int | str | None = None
    stall_after: int | str | None = None  # goes on when the faults are cleared
    rate: int | None = None  # bytes a second on each connection

    def __post_init__(self):
        self.cleared = threading.Event()
        self._random = random.Random(self.seed)
        self._matches = 0

    def strikes(self, request, proxied):
        if not request.matches(self.host, self.path) or (self.direct and proxied):
            return False
        if self.ranged not in (None, "range" in request.headers) or self._random.random() >= self.chance:
            return False
        self._matches += 1
        return self._matches > self.skip and (self.times is None or self._matches <= self.skip + self.times)

    def reply(self, request, answer):
        """What is sent in place of answer(request)."""
        if self.redirect:
            reply = Reply(b"Moved", self.status or 302, {"Location": self.redirect})
        elif self.text is not None:
            reply = Reply(self.text.encode(), self.status or 200)
        elif self.status:
            reply = error_page(self.status)
        else:
            reply = answer(self._misread(request))
        body = reply.body
        if self.corrupt and body:
            body = bytes([body[0] ^ 0xFF]) + bytes(body[1:])
        if self.overrun:
            body = bytes(body) + b"!" * self.overrun
        headers = {"Content-Length": len(body)} | reply.headers | self.headers
        return Reply(body, reply.status, {name: value for name, value in headers.items() if value is not None})

    def point(self, after, size):
        """How much of a body goes out before a drop or a stall."""
        if after == "random":
            return self._random.randint(0, size)
        return size if after is None else min(after, size)

    def _misread(self, request):
        headers = dict(request.headers)
        asked = headers.pop("range", None)
        if asked and not self.ignore_range:
            headers["range"] = re.sub(r"\d+", lambda first: str(int(first[0]) + self.shift_range), asked, count=1)
        return dataclasses.replace(request, headers=headers)
