"""An install that fails says so, and leaves a way to try again."""

import unittest

from driver import machine
from driver.testing import InstallerTest
from server.services.product_setup import INFO_PATH, SETUP_PATH


class Failure(InstallerTest):
    def assert_fails(self, installer, button):
        self.assert_ends_on(installer, "failure")
        installer.wait_for_text("Installation Failed!")
        self.leave(installer, button)
        self.assert_left_a_way_back(installer)
        self.assertNotIn("Main", machine.read_ini(machine.MAIN_INI))

    def test_a_missing_setup(self):
        self.server.fault(host="download", status=404)
        self.assert_fails(self.install(), "Rdbtn_FinishpgClose")
        self.assertEqual(machine.starts("setup"), [])

    def test_download_info_whose_address_cannot_be_fetched(self):
        self.server.put(host="update", path=INFO_PATH, text=f"[Option]\r\nMD5={self.server.setup_md5()}\r\nURL=x\r\n")
        self.assert_fails(self.install(), "Rdbtn_FinishpgClose")
        self.assertEqual(machine.starts("setup"), [])

    def test_a_setup_with_the_wrong_md5_is_never_started(self):
        self.server.put(host="download", path=SETUP_PATH, file=str(machine.STAND_INS / "VexoDownloader.exe"))
        self.assert_fails(self.install(), "BtnClose_FinishPg")
        self.assertEqual(machine.starts("downloader"), [])

    def test_a_failed_setup_is_not_saved_by_the_verdict_of_an_earlier_one(self):
        machine.set_registry(machine.USER_KEY, InstallFinished=1)
        machine.order_setup("fail")
        self.assert_fails(self.install(), "Rdbtn_FinishpgClose")
        self.assertEqual(len(machine.starts("setup")), 1)
        self.assertEqual(machine.registry(machine.USER_KEY), {"InstallFinished": 1})


if __name__ == "__main__":
    unittest.main()
