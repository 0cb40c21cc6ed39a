"""Between the check of the setup and its start, while the bar moves on to two thirds of its length."""

import hashlib
import shutil
import unittest

from driver import machine, screen
from driver.testing import InstallerTest
from server.services.product_setup import SETUP_PATH

MIB = 1024 * 1024
QUESTION = "Are you sure you want to cancel the installation of Vexo Screen Recorder?"
SETUP = machine.DOWNLOAD_FOLDER / "KVR_Setup.exe"
# Whatever another program would put in the setup's place: a program that records its start.
IMPOSTOR = machine.STAND_INS / "VexoDownloader.exe"


class CheckedSetup(InstallerTest):
    def setUp(self):
        """An earlier run was paused once, so that it saved its resume state, and then ran a setup that failed."""
        super().setUp()
        self.server.publish_setup(padding=4 * MIB)
        self.server.fault(path=SETUP_PATH, stall_after=MIB)
        failing = machine.order_setup("fail")
        installer = self.install()
        installer.wait_for_progress(50)  # three quarters of the setup
        installer.click("BtnClose_DownloadPg")
        installer.wait_for_notice(QUESTION)
        self.server.clear_faults()
        installer.answer("ButtonNO")
        self.assert_ends_on(installer, "failure")
        self.leave(installer, "Rdbtn_FinishpgClose")
        failing.unlink()
        self.assertEqual(len(machine.starts("setup")), 1)

    def watch_the_bar_move(self):
        """The next run finds the whole setup, which a program that still runs it keeps from being written. The
        downloader checks it where it lies and fetches nothing, so no progress comes, and the bar then makes its whole
        move to two thirds in small steps."""
        fetched = self.server.requests(path=SETUP_PATH)
        with machine.locked(SETUP):
            installer = self.install()
            installer.wait_for_progress(1)
        self.assertEqual(self.server.requests(path=SETUP_PATH), fetched)
        return installer

    def ask_while_the_bar_moves(self):
        installer = self.watch_the_bar_move()
        installer.click("BtnClose_DownloadPg")
        installer.wait_for_notice(QUESTION)
        return installer

    def test_yes_ends_the_run_and_leaves_the_rest_of_the_download_to_the_next(self):
        installer = self.ask_while_the_bar_moves()
        installer.answer("ButtonYes")
        self.assertEqual(installer.wait_for_end(), 0)
        self.assert_left_a_way_back(installer)
        self.assertEqual(len(machine.starts("setup")), 1)

        # The resume state is as the pause left it, so only the bytes that were missing then are fetched again.
        earlier = len(self.server.requests(path=SETUP_PATH))
        self.assert_ends_on(self.install(), "success")
        parts = [request for request in self.server.requests(path=SETUP_PATH)[earlier:] if request["status"] == 206]
        self.assertLess(sum(part["sent"] for part in parts), 1.5 * MIB)

    def test_after_no_the_checked_setup_runs_and_nothing_can_take_its_place(self):
        installer = self.ask_while_the_bar_moves()
        impostor = shutil.copy(IMPOSTOR, machine.MEETING / IMPOSTOR.name)
        refused = {"write": "32", "delete": "32", "replace": "5"}  # a sharing violation, or no access
        self.assertEqual(machine.swap(SETUP, impostor), refused)

        hold = machine.order_setup("hold")
        installer.answer("ButtonNO")
        installer.wait_for(lambda: machine.starts("setup")[1:] or machine.starts("downloader"), "a start")
        self.assertEqual(machine.starts("downloader"), [])
        self.assertEqual(hashlib.md5(SETUP.read_bytes()).hexdigest(), self.server.setup_md5())
        hold.unlink()
        self.assert_ends_on(installer, "success")

    def test_a_close_from_the_system_ends_the_run_without_the_setup(self):
        installer = self.watch_the_bar_move()
        screen.close_window(machine.PRODUCT)
        self.assertEqual(installer.wait_for_end(), 0)
        self.assertEqual(len(machine.starts("setup")), 1)


if __name__ == "__main__":
    unittest.main()
