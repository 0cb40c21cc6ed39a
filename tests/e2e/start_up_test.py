"""What decides whether the main page comes at all."""

import unittest

from driver import machine
from driver.testing import InstallerTest

WINE_SETTINGS = r"HKCU\Software\Wine\AppDefaults\VexoInstaller.exe"


class StartUp(InstallerTest):
    def test_a_second_instance_ends_at_once_and_leaves_the_first_alone(self):
        first = self.start()
        self.assertEqual(self.launch().wait_for_end(), 0)
        self.assertEqual(self.server.requests(), [])
        first.click("lbl_AgreenInstall")
        self.assert_ends_on(first, "success")

    def test_a_windows_before_7_is_refused(self):
        machine.set_registry(WINE_SETTINGS, Version="vista")
        self.addCleanup(machine.delete_registry, WINE_SETTINGS)
        installer = self.launch()
        installer.wait_for_notice("Vexo Screen Recorder needs to be installed on Windows 7 and above.")
        self.assertIsNone(installer.page())
        self.leave(installer, "ButtonOK")
        self.assertFalse(machine.MAIN_INI.exists())
        self.assertEqual(list(machine.DESKTOP.iterdir()), [])

    def test_an_untagged_installer_goes_on_without_the_offers_that_it_cannot_get(self):
        self.server.fault(status=404)
        installer = self.launch(tag=None)
        installer.wait_for_text("Preparing for Vexo Screen Recorder installation...")
        installer.wait_for_page("main")
        self.assertFalse(installer.has_welcome())
        self.assertTrue(self.server.requests(path="/infofiles/kvr/td/installer.zlb"))


if __name__ == "__main__":
    unittest.main()
