"""make_packages.py FOLDER: builds the archives that package_archive_test.cpp reads."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools/package"))
from build_package import Entry, Mode, build_package

PASSWORD = "nine char"
# Longer than the reader's pieces, and no whole number of cipher blocks.
NUMBERS = "".join(f"{number * number}," for number in range(5000)).encode()
assert len(NUMBERS) % 16

folder = Path(sys.argv[1])
entries = [Entry(f"modes\\{mode.value}.txt", NUMBERS, mode) for mode in Mode]
entries += [Entry(f"{size}.bin", NUMBERS[:size], Mode.ENCRYPTED_STORED) for size in (0, 5, 32)]
(folder / "sample.zlb").write_bytes(build_package(entries, PASSWORD))
(folder / "plain_directory.zlb").write_bytes(build_package(entries, PASSWORD, compress_directory=False))
