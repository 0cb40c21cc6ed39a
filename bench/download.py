"""download.py [FIGURE]: the downloader against nginx, over TLS."""

import contextlib
import filecmp
import os
import random
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PROGRAM = os.environ["VEXO_BUILD"] + "/bench/bench_download.exe"
CERTIFICATES = os.environ["VEXO_CERTIFICATES"]
MIB = 1024 * 1024
PORT = 8444
ROUNDS = 3
SERVED = Path(tempfile.mkdtemp())

CONFIGURATION = f"""
daemon off; master_process off; pid {SERVED}/nginx.pid;
events {{}}
http {{
    access_log off;
    {" ".join(f"{kind}_temp_path {SERVED};" for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))}
    server {{
        listen 127.0.0.1:{PORT} ssl;
        ssl_certificate {CERTIFICATES}/hosts.pem;
        ssl_certificate_key {CERTIFICATES}/hosts.pem;
        location /fast/ {{ alias {SERVED}/; }}
        location /throttled/ {{ alias {SERVED}/; limit_rate 5m; }}
    }}
}}
"""


@contextlib.contextmanager
def nginx():
    (SERVED / "nginx.conf").write_text(CONFIGURATION)
    with subprocess.Popen(["/usr/sbin/nginx", "-e", "stderr", "-c", SERVED / "nginx.conf"]) as server:
        while server.poll() is None:
            with contextlib.suppress(ConnectionRefusedError), socket.create_connection(("127.0.0.1", PORT)):
                break
            time.sleep(0.05)
        try:
            yield
        finally:
            server.terminate()


@contextlib.contextmanager
def checked_copy(path):
    """Gives the address and a file to download it to, which must then equal the served one."""
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / "copy"
        yield f"https://download.vexo.localhost:{PORT}/{path}", copy
        if not filecmp.cmp(copy, SERVED / Path(path).name, shallow=False):
            sys.exit(f"{path} did not arrive whole")


def under_wine(way, path):
    """The seconds and the peak memory."""
    with checked_copy(path) as (url, copy), tempfile.TemporaryFile() as output:
        subprocess.run(["wine", PROGRAM, way, url, "Z:" + str(copy).replace("/", "\\")], stdout=output, check=True)
        output.seek(0)
        return [float(figure) for figure in output.read().split()]


def aria2c(path):
    with checked_copy(path) as (url, copy):
        # It would ask the name service for the host, so the address stands in and the name cannot be checked.
        options = "-x4 -s4 -k1M -q --no-conf --check-certificate=false".split()
        start = time.monotonic()
        url = url.replace("download.vexo.localhost", "127.0.0.1")
        subprocess.run(["aria2c", *options, "-d", copy.parent, "-o", copy.name, url], check=True)
        return time.monotonic() - start


def time_ratio(words, path, reference):
    """The two take turns, so that a busy moment hits both alike."""
    ours, theirs = map(min, zip(*[(under_wine("ours", path)[0], reference(path)) for _ in range(ROUNDS)]))
    return f"{ours / theirs:.2f} {words} ({ours:.2f} s against {theirs:.2f} s)"


def throttled():
    return time_ratio("of aria2c's time for 100 MiB at 5 MiB/s a connection", "throttled/setup", aria2c)


def fast():
    words = "of the time of one plain libcurl transfer of 100 MiB"
    return time_ratio(words, "fast/setup", lambda path: under_wine("plain", path)[0])


def memory():
    with open(SERVED / "huge", "wb") as huge:
        for offset in range(0, 4200 * MIB, 100 * MIB):  # Marks show a part that lands in the wrong place.
            huge.seek(offset)
            huge.write(str(offset).encode())
    large, small = (under_wine("ours", path)[1] / MIB for path in ("fast/huge", "fast/setup"))
    return f"{large / small:.2f} of the peak memory for 100 MiB, for 4100 MiB ({large:.1f} MiB against {small:.1f} MiB)"


(SERVED / "setup").write_bytes(random.randbytes(100 * MIB))
with nginx():
    for figure in throttled, fast, memory:
        name = f"download-{figure.__name__}"
        if sys.argv[1:] in ([], [name]):
            print(name, figure(), flush=True)
