"""Choosing a language."""

import unittest

from driver import machine, screen
from driver.testing import InstallerTest


class Language(InstallerTest):
    def test_the_chosen_language_lasts_to_the_end_and_into_the_next_run(self):
        installer = self.start()
        installer.click("Cbx_Language")
        installer.wait_for(lambda: screen.window("TListBox"), "the list")
        screen.xdotool("key", *["Down"] * 4, "Return")  # past Finnish, Flemish and French
        installer.wait_for(lambda: not screen.window("TListBox"), "the list to close")
        installer.wait_for_text("Jetzt installieren")
        with machine.stand_in_browser():
            eula = installer.links("InstallLicense")[0]
            installer.click_at(*eula)
            installer.wait_for(lambda: machine.starts("browser"), "the browser")
        # Opened by the desktop's shell, which Wine has as Windows does.
        self.assertEqual(machine.starts("browser"), ['"https://de.vexo.localhost:8443/eula"'])
        self.assertEqual(machine.starters("browser"), ["explorer.exe"])
        installer.click("lbl_AgreenInstall")
        self.assert_ends_on(installer, "success")
        installer.wait_for_text("Installation abgeschlossen!")
        self.leave(installer, "BtnClose_FinishPg")
        self.assertEqual(machine.read_ini(machine.MAIN_INI)["Main"], {"Language": "German"})

        self.start().wait_for_text("Jetzt installieren")


if __name__ == "__main__":
    unittest.main()
