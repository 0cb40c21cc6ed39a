"""What other programs and users may have done to the machine."""

import os
import re
import shutil
import unittest

from driver import ROOT, machine
from driver.testing import InstallerTest

DELAYED = re.search(r"set\(delayed_dlls (.*)\)", (ROOT / "cmake/delay_imports.cmake").read_text())[1].split()
# Wine's own user32 and comctl32 load the last two before any code of the installer runs.
DLLS = {*DELAYED, "libcrypto-3", "libssl-3", "secur32"} - {"uxtheme", "version"}


class HostileMachine(InstallerTest):
    def test_no_planted_dll_is_loaded(self):
        for folder in machine.BROWSER_DOWNLOADS, machine.TEMP:
            for name in DLLS:
                shutil.copy(machine.STAND_INS / "Planted.dll", folder / f"{name}.dll")
        # Unlike Windows, Wine would prefer its own DLLs to those beside the program.
        overrides = f"{os.environ['WINEDLLOVERRIDES']};{','.join(DLLS)}=n,b"
        installer = self.install(environment={"WINEDLLOVERRIDES": overrides})
        self.assert_ends_on(installer, "success")
        self.assertEqual(machine.starts("planted"), [])

    def test_the_next_run_removes_what_a_killed_one_left(self):
        self.start().kill()
        [remains] = machine.temporary_folders()
        self.start()
        self.assertFalse(remains.exists())

    def test_a_main_ini_that_cannot_be_read_is_not_overwritten(self):
        machine.write_main_ini("[Capture]\nRate=60\n")
        with machine.unreadable(machine.MAIN_INI):
            installer = self.install()
            self.assert_ends_on(installer, "success")
            self.leave(installer, "BtnClose_FinishPg")
        self.assertEqual(machine.read_ini(machine.MAIN_INI), {"Capture": {"Rate": "60"}})


if __name__ == "__main__":
    unittest.main()
