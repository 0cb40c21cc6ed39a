"""The build step that checks the settings before they are embedded."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(os.environ["VEXO_SOURCE"])
CHECKER = SOURCE / "tools/build/check_settings.py"
LOCAL = (SOURCE / "settings/local.ini").read_text("utf-8")


class Settings(unittest.TestCase):
    def check(self, settings):
        """The error output, empty when the settings pass."""
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "settings.ini").write_text(settings, "utf-8")
            run = subprocess.run([sys.executable, CHECKER, f"{folder}/settings.ini", f"{folder}/out.ini"],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode == 0, Path(folder, "out.ini").exists())
            return run.stderr

    def test_tester_settings_are_refused_unless_every_address_is_on_loopback(self):
        self.assertEqual(self.check(LOCAL), "")
        for local, published, key in [
            ("stats.vexo.localhost", "stats.example.com", r"\[Servers\] Statistics"),
            ("mirror2.vexo.localhost", "vexo.localhost.example.com", r"\[Servers\] Mirror2"),
            ("jp.vexo.localhost", "jp.vexo.example", r"\[WebSite\] Japanese"),
        ]:
            with self.subTest(published):
                settings = LOCAL.replace(local, published)
                self.assertRegex(self.check(settings), f"error: {key} must be a .*localhost .*AllowTesterSettings")
                self.assertEqual(self.check(settings.replace("AllowTesterSettings=1", "AllowTesterSettings=0")), "")


if __name__ == "__main__":
    unittest.main()
