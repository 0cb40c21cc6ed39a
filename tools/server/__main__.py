"""Serves until it is terminated. Once it listens, it prints the path of its root certificate."""

import argparse
import threading
from pathlib import Path

from . import CONTROL_PORT, HTTP_PORT, HTTPS_PORT, PROXY_PORT, certificates
from .control import ControlHandler
from .listener import Listener, SiteHandler
from .proxy import ProxyHandler
from .site import Site

parser = argparse.ArgumentParser(prog="server", description=__doc__)
parser.add_argument("folder", type=Path, help="where the certificates and their keys go")
folder = parser.parse_args().folder
folder.mkdir(parents=True, exist_ok=True)

site = Site()
for listener in (
    Listener(HTTPS_PORT, SiteHandler, site, certificates.make_tls_context(folder)),
    Listener(HTTP_PORT, SiteHandler, site),
    Listener(PROXY_PORT, ProxyHandler, site),
    Listener(CONTROL_PORT, ControlHandler, site),
):
    threading.Thread(target=listener.serve_forever, daemon=True).start()
print(folder / "root.pem", flush=True)
threading.Event().wait()
