"""From "Install Now" to "Run Now"."""

import shutil
import unittest

from driver import machine, screen
from driver.installer import NO_OFFERS
from driver.testing import INSTALLER_SHORTCUT, InstallerTest
from server.services.product_setup import BUILT_IN_SETUP_PATH

SWITCHES = r'/VerySilent /DIR="C:\Program Files\Vexo Screen Recorder\" /UNINSTALL /INSTALLER /NORESTART'
ICONS = '/TASKS="desktopicon" /CreateTaskbar'
START_MESSAGE = 0x7E8  # WM_USER + 1000
WM_CLOSE = 0x10


class Install(InstallerTest):
    def test_a_clean_install_hands_over_to_the_product_and_tidies_up(self):
        old_shortcut = machine.DESKTOP / f"{INSTALLER_SHORTCUT}.lnk"
        old_shortcut.touch()
        hold = machine.order_setup("hold")
        installer = self.install(tag=NO_OFFERS | {"insur": "spring", "aff": True, "aff_param": {"a": "1", "b": "2"}})

        # The setup finds the campaign in the registry, and cannot be cancelled.
        installer.wait_for(lambda: machine.starts("setup"), "the setup's start")
        campaign = {"a_aid": "partner", "insur": "spring", "aff": 1, "aff_param": "a=1&b=2"}
        self.assertEqual(machine.registry(machine.MACHINE_KEY), campaign)
        self.assertEqual(installer.page(), "download")
        installer.click("BtnClose_DownloadPg")
        installer.wait_for_text("Installing: ")
        hold.unlink()

        self.assert_ends_on(installer, "success")
        installer.wait_for_text('Click "Run Now" to enjoy the program.')
        self.assertEqual(machine.starts("setup"), [f"{SWITCHES} {ICONS} /DoNotWirteInsur"])
        self.assertEqual(self.server.requests(path=BUILT_IN_SETUP_PATH), [])
        self.leave(installer, "btnFinished")

        screen.close_window("Product stand-in")
        self.assertEqual(machine.starters("product"), ["explorer.exe"])
        choices = {"InstallPath": "C:\\Program Files\\Vexo Screen Recorder\\", "Deskicon": "1", "Taskicon": "1"}
        self.assertEqual(machine.read_ini(machine.MAIN_INI), {"Install": choices, "Main": {"Language": "English"}})
        self.assertEqual(machine.starts("downloader"), [])
        self.assertFalse(old_shortcut.exists())
        self.assertEqual(list(machine.DOWNLOAD_FOLDER.glob("*")), [])
        # Windows does not let a program delete the DLLs that it has loaded.
        self.assertEqual([file for file in machine.TEMP.glob("*/*") if file.suffix != ".dll"], [])

    def test_a_local_setup_is_run_without_a_download_and_gets_the_campaign(self):
        setup = shutil.copy(machine.STAND_INS / "KVR_Setup.exe", machine.DRIVE / "Local Setup.exe")
        installer = self.install("/innosetup", machine.windows_path(setup), "/insur=autumn", "/insur=second")

        self.assert_ends_on(installer, "success")
        self.leave(installer, "BtnClose_FinishPg")
        self.assertEqual(machine.starts("setup"), [f"{SWITCHES} /insur=autumn {ICONS}"])
        self.assertEqual(machine.registry(machine.MACHINE_KEY), {"insur": "autumn"})
        self.assertEqual(self.server.requests(host="download"), [])
        self.assertEqual(machine.starts("product"), [])
        self.assertTrue(setup.exists())

    def test_a_window_message_starts_the_one_install_of_a_run(self):
        installer = self.start()
        installer.post(START_MESSAGE)
        self.assert_ends_on(installer, "success")
        fetched = self.server.requests()

        # Messages are handled in order, so the close comes after whatever the second start did.
        installer.post(START_MESSAGE)
        installer.post(WM_CLOSE)
        self.assertEqual(installer.wait_for_end(), 0)
        self.assertEqual(machine.read_ini(machine.MAIN_INI)["Main"], {"Language": "English"})
        self.assertEqual(len(machine.starts("setup")), 1)
        self.assertEqual(self.server.requests(), fetched)


if __name__ == "__main__":
    unittest.main()
