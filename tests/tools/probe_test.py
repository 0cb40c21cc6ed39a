"""The probe through which tools/driver looks at the Windows machine."""

import unittest

from driver import machine

REFUSED = {"write": "32", "delete": "32", "replace": "5"}  # a sharing violation, or no access


class Probe(unittest.TestCase):
    def test_a_locked_file_cannot_be_swapped_until_it_is_released(self):
        folder = machine.DRIVE / "Locked Files"  # with a blank, like the download folder
        folder.mkdir()
        file, replacement = folder / "setup.exe", machine.DRIVE / "other.exe"
        file.write_bytes(b"checked")
        replacement.write_bytes(b"other")

        with machine.locked(file):
            self.assertEqual(machine.swap(file, replacement), REFUSED)
        self.assertEqual(file.read_bytes(), b"checked")

        self.assertEqual(machine.swap(file, replacement), dict.fromkeys(REFUSED, "done"))
        self.assertEqual(file.read_bytes(), b"other")
        self.assertFalse(replacement.exists())


if __name__ == "__main__":
    unittest.main()
