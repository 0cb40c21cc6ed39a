"""The sample offers on the update server and its backup hosts. There are none until publish_offers is called."""

import sys
from pathlib import Path

from ..messages import error_page

ROOT = Path(__file__).resolve().parents[3]
sys.path.append(str(ROOT / "tools/package"))

from build_offers import PICTURES_PATH, build_offers

SOURCES = ROOT / "tools/sample_offers"
HOSTS = "update|backup*"
PACKAGE_PATH = "/infofiles/kvr/td/installer.zlb"


def install(site):
    @site.command
    def publish_offers(changes=None):
        """Builds the package and serves it. `changes` overrides values of offers.ini: {"VEXO": {"CheckYesW": 1}}."""
        site.file(HOSTS, PACKAGE_PATH, build_offers(SOURCES, ROOT / "settings/local.ini", changes))
        for picture in SOURCES.glob("pictures/*.png"):
            site.file(HOSTS, f"{PICTURES_PATH}/{picture.name}", picture.read_bytes)

    @site.command
    def withdraw_offers():
        site.route(HOSTS, PACKAGE_PATH)(lambda request: error_page(404))
