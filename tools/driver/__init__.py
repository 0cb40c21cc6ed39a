"""Works the real executable from outside, as a user would, for the end-to-end tests, the demo and the benchmarks.

It runs inside `tools/dev/sandbox --server`, which also puts this package on the module path:

    with Installer(tag=NO_OFFERS) as installer:
        installer.wait_for_page("main")
        installer.click("lbl_AgreenInstall")
        installer.wait_for_page("success")
    print(machine.starts("setup"))

installer.py    one run of the installer: what it shows, and clicks and keys for it
forms.py        where the controls lie, from resources/forms
offer_pages.py  answering the sample offers
screen.py       the display: windows, pixels, mouse and keyboard
machine.py      the Windows machine: folders, registry, shortcuts, and the stand-ins' orders and logs
demo.py         ./dev demo
testing.py      the base classes of the end-to-end tests
"""

import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PATIENCE = 60  # seconds, which only a very busy machine needs


def wait_until(condition, what):
    """The condition's first true value."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(0.05)
    return value
