"""The processor time that the main page takes while nobody touches it."""

import time
from pathlib import Path

from driver.installer import NO_OFFERS, TWIN, Installer

SETTLING, SECONDS = 2, 10


def processor_seconds(process):
    threads = Path(f"/proc/{process.pid}/task").iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


with Installer(tag=NO_OFFERS, program=TWIN) as installer:
    installer.wait_for_page("main")
    time.sleep(SETTLING)
    before = processor_seconds(installer.process)
    time.sleep(SECONDS)
    used = processor_seconds(installer.process) - before
print(f"idle-cpu {used / SECONDS:.4f} of a core for the main page at rest ({used * 1000:.0f} ms in {SECONDS} s)")
