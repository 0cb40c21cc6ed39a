"""Only the maker's servers decide which program runs as administrator. The downloader stand-in plays the attacker's."""

import hashlib
import unittest

from driver import machine
from driver.testing import InstallerTest
from server import DOMAIN, HTTP_PORT, url
from server.services.product_setup import BUILT_IN_SETUP_PATH, INFO_PATH

EVIL = machine.STAND_INS / "VexoDownloader.exe"
EVIL_INFO = f"[Option]\r\nMD5={hashlib.md5(EVIL.read_bytes()).hexdigest()}\r\nURL={url('evil', '/setup.exe')}\r\n"


def in_the_clear(path):
    return f"http://evil.{DOMAIN}:{HTTP_PORT}{path}"


class DownloadTrust(InstallerTest):
    def setUp(self):
        super().setUp()
        self.server.put(host="evil", path="/setup.exe", file=str(EVIL))
        self.server.put(host="evil", path="/info", text=EVIL_INFO)

    def tearDown(self):
        self.assertEqual(machine.starts("downloader"), [])

    def test_files_planted_in_the_download_folder_count_for_nothing(self):
        self.server.fault(path=INFO_PATH, status=404)
        machine.DOWNLOAD_FOLDER.mkdir(parents=True)
        (machine.DOWNLOAD_FOLDER / "dl-info-kvrnew.upt").write_text(EVIL_INFO)
        (machine.DOWNLOAD_FOLDER / "dl-info-kvrnew.upt").chmod(0o444)  # read-only, so that deleting it fails
        size = (machine.STAND_INS / "KVR_Setup.exe").stat().st_size
        (machine.DOWNLOAD_FOLDER / "KVR_Setup.exe").write_bytes(EVIL.read_bytes().ljust(size, b"\0"))

        self.assert_ends_on(self.install(), "success")
        self.assertEqual(self.server.requests(host="evil"), [])

    def test_download_info_that_came_in_the_clear_is_not_read(self):
        self.server.fault(path=INFO_PATH, redirect=in_the_clear("/info"))
        self.assert_ends_on(self.install(), "success")
        self.assertEqual(self.server.requests(path="/setup.exe"), [])

    def test_a_setup_without_an_md5_that_came_in_the_clear_is_not_started(self):
        self.server.put(host="update", path=INFO_PATH, text="[Option]\r\n")
        self.server.fault(path=BUILT_IN_SETUP_PATH, redirect=in_the_clear("/setup.exe"))
        self.assert_ends_on(self.install(), "failure")


if __name__ == "__main__":
    unittest.main()
