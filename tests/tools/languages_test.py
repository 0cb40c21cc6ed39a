"""The build step that checks the language tables and turns them into UTF-16."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

COMPILER = os.environ["VEXO_SOURCE"] + "/tools/build/compile_languages.py"
ENGLISH = "[M]\nTerms=%s1 installs %s2: <a>terms</a>\nYes=Yes\n"
CZECH = "; A comment\n[M]\nTerms = %s2 <a>podmínky</a> %s1\nYes=Ano\n"


class Languages(unittest.TestCase):
    def compile(self, czech, encoding="utf-8"):
        """The error output, and the compiled table if there is one."""
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "English.ini").write_text(ENGLISH)
            Path(folder, "Czech.ini").write_text(czech, encoding)
            run = subprocess.run([sys.executable, COMPILER, folder, f"{folder}/out"], capture_output=True, text=True)
            table = Path(folder, "out/Czech.ini")
            self.assertEqual(run.returncode == 0, table.exists())
            return run.stderr, table.read_bytes() if table.exists() else None

    def test_writes_utf_16_with_a_mark_and_windows_line_ends(self):
        text = "[M]\r\nTerms=%s2 <a>podmínky</a> %s1\r\nYes=Ano\r\n\r\n"
        self.assertEqual(self.compile(CZECH), ("", b"\xff\xfe" + text.encode("utf-16-le")))

    def test_names_the_file_and_what_is_wrong_in_it(self):
        for right, wrong, complaint in [
            ("Yes=Ano\n", "", r"\[M\] Yes is missing"),
            ("Yes=Ano", "Yes=Ano\nNo=Ne", r"\[M\] No is not in English"),
            ("Yes=Ano", "Yes=Ano\nYes=Jo", "'Yes' .* already exists"),
            ("Ano", "", "Yes must be one line"),
            ("Ano", "Ano\n  jistě", "Yes must be one line"),
            ("Ano", "100%", r"Yes .* \(none\), but has %"),
            ("%s1", "%s2", "Terms .* but has %s2 %s2"),
            ("</a>", "</a", "Terms must have the placeholders and tags"),
            ("<a>podmínky</a>", "</a>podmínky<a>", "Terms .* but has %s1 %s2 </a> <a>"),
        ]:
            with self.subTest(complaint):
                self.assertRegex(self.compile(CZECH.replace(right, wrong))[0], "Czech.ini: error: .*" + complaint)

    def test_refuses_another_encoding(self):
        self.assertRegex(self.compile(CZECH, "cp1250")[0], "Czech.ini: error: 'utf-8'")


if __name__ == "__main__":
    unittest.main()
