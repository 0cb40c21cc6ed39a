"""Leaving before the end."""

import unittest

from driver import machine, screen
from driver.testing import INSTALLER_SHORTCUT, InstallerTest
from server.services.product_setup import SETUP_PATH

MIB = 1024 * 1024
QUESTION = "Are you sure you want to cancel the installation of Vexo Screen Recorder?"


class Cancel(InstallerTest):
    def cancel_a_stalled_download(self):
        """Each of the four parts has got half of its bytes when the question comes."""
        self.server.publish_setup(padding=7 * MIB)
        self.server.fault(path=SETUP_PATH, stall_after=MIB)
        installer = self.install()
        installer.wait_for_progress(30)  # The download is two thirds of the bar.
        installer.click("BtnClose_DownloadPg")
        installer.wait_for_notice(QUESTION)
        self.server.clear_faults()
        return installer

    def test_the_main_page_asks_for_its_close_button_but_not_for_the_system(self):
        installer = self.start()
        installer.click("btnClose")
        installer.wait_for_notice(QUESTION)
        installer.answer("ButtonNO")
        screen.close_window("Vexo Screen Recorder")
        self.assertEqual(installer.wait_for_end(), 0)
        self.assertFalse(machine.MAIN_INI.exists())
        self.assertIsNone(machine.shortcut_target(INSTALLER_SHORTCUT))

        installer = self.start()
        installer.click("btnClose")
        installer.answer("ButtonYes")
        self.assertEqual(installer.wait_for_end(), 0)
        self.assert_left_a_way_back(installer)

    def test_no_lets_the_download_go_on(self):
        installer = self.cancel_a_stalled_download()
        installer.answer("ButtonNO")
        self.assert_ends_on(installer, "success")

    def test_after_yes_the_next_run_fetches_only_the_rest(self):
        installer = self.cancel_a_stalled_download()
        installer.answer("ButtonYes")
        self.assertEqual(installer.wait_for_end(), 0)
        self.assert_left_a_way_back(installer)
        self.assertEqual(machine.starts("setup"), [])

        earlier = len(self.server.requests(path=SETUP_PATH))
        self.assert_ends_on(self.install(), "success")
        parts = [request for request in self.server.requests(path=SETUP_PATH)[earlier:] if request["status"] == 206]
        self.assertLess(sum(part["sent"] for part in parts), 5 * MIB)


if __name__ == "__main__":
    unittest.main()
