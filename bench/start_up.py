"""Hands a tagged installer to start_up.cpp."""

import os
import subprocess

from driver import machine
from driver.installer import NO_OFFERS, TWIN, download_installer

installer = machine.windows_path(download_installer(NO_OFFERS, TWIN))
subprocess.run(["wine", os.environ["VEXO_BUILD"] + "/bench/bench_start_up.exe", installer], check=True)
