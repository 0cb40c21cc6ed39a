"""What the file that ships must be, whatever it does."""

import os
import re
import subprocess
import unittest

INSTALLER = os.environ["VEXO_SOURCE"] + "/build/x86/VexoInstaller.exe"

# Windows 7 takes these from its own folders, wherever the executable lies.
KNOWN_DLLS = set("advapi32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi user32 ws2_32".split())
SIDE_BY_SIDE = {"comctl32", "gdiplus"}


class Executable(unittest.TestCase):
    def test_is_a_hardened_32_bit_program_that_imports_nothing_plantable(self):
        headers = subprocess.check_output(["i686-w64-mingw32-objdump", "-p", INSTALLER], text=True)
        for trait in "(PE32)", "(Windows GUI)", "DYNAMIC_BASE", "NX_COMPAT":
            self.assertIn(trait, headers)
        imports = set(re.findall(r"dll name: (\S+)\.dll", headers.lower()))
        self.assertIn("kernel32", imports)
        self.assertEqual(imports - KNOWN_DLLS - SIDE_BY_SIDE, set())


if __name__ == "__main__":
    unittest.main()
