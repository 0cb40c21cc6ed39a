"""The stand-ins for the setup, the product and the maker's downloader."""

import os
import shutil
import subprocess
import time
import unittest
from pathlib import Path

from driver import screen

DRIVE = Path(os.environ["WINEPREFIX"], "drive_c")
MEETING = DRIVE / "StandIns"
FOLDER = DRIVE / "My Tools/Vexo Screen Recorder"
PRODUCT_KEY = r"Software\Vexo Screen Recorder"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexo Screen Recorder_is1"
SWITCHES = r'/VerySilent /DIR="C:\My Tools\Vexo Screen Recorder\" /NORESTART /insur=spring /TASKS="desktopicon" /CreateTaskbar'


def start_setup():
    # Through a batch file, because wine would quote the arguments anew.
    (DRIVE / "run.bat").write_text(f"C:\\KVR_Setup.exe {SWITCHES}\n")
    return subprocess.Popen(["wine", "cmd", "/c", r"C:\run.bat"], stdout=subprocess.DEVNULL)


def registry(key):
    return subprocess.run(["wine", "reg", "query", key, "/reg:32"], capture_output=True, text=True).stdout


def starts(name):
    log = MEETING / f"{name}.log"
    return log.read_text().splitlines() if log.exists() else []


class StandIns(unittest.TestCase):
    def test_the_setup_fails_waits_and_installs_as_told(self):
        shutil.copy(os.environ["VEXO_BUILD"] + "/stand_ins/KVR_Setup.exe", DRIVE)
        MEETING.mkdir()

        (MEETING / "setup.fail").touch()
        start_setup().wait()
        self.assertNotIn("InstallFinished", registry(rf"HKCU\{PRODUCT_KEY}"))

        (MEETING / "setup.fail").rename(MEETING / "setup.hold")
        setup = start_setup()
        while len(starts("setup")) < 2:
            self.assertIsNone(setup.poll())
            time.sleep(0.02)
        self.assertNotIn("InstallFinished", registry(rf"HKCU\{PRODUCT_KEY}"))
        self.assertFalse(FOLDER.exists())
        (MEETING / "setup.hold").unlink()
        setup.wait()

        self.assertEqual([line.split(maxsplit=1)[1] for line in starts("setup")], [SWITCHES] * 2)
        self.assertRegex(registry(rf"HKCU\{PRODUCT_KEY}"), r"InstallFinished +REG_DWORD +0x1\n")
        self.assertRegex(registry(rf"HKLM\{PRODUCT_KEY}"), r"insur +REG_SZ +spring\n")
        self.assertRegex(registry(UNINSTALL_KEY), r"InstallLocation +REG_SZ +C:\\My Tools\\Vexo Screen Recorder\\\n")
        self.assertEqual({icon.parent.name for icon in DRIVE.glob("users/**/Vexo*.lnk")}, {"Desktop", "TaskBar"})

        subprocess.run(["wine", FOLDER / "VexoDownloader.exe", "/Product=kvr4"], check=True)
        self.assertRegex(starts("downloader")[0], r'VexoDownloader\.exe" /Product=kvr4$')

        with subprocess.Popen(["wine", FOLDER / "KvrMain.exe"]) as product:
            try:
                screen.activate_window("Product stand-in")
            finally:
                product.kill()
        self.assertEqual(len(starts("product")), 1)


if __name__ == "__main__":
    unittest.main()
