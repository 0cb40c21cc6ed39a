"""The product's setup on the download server, and the file on the update server that names it and its MD5."""

import functools
import hashlib
import random
from pathlib import Path

from .. import url

STAND_IN = Path(__file__).resolve().parents[3] / "build/x86-test/stand_ins/KVR_Setup.exe"
INFO_PATH = "/infofiles/kvr/rmd/dl-info.upt"
SETUP_PATH = "/dl/vexo-screen-recorder-4.0.exe"
# What the installer asks for when it has no such file.
BUILT_IN_SETUP_PATH = "/dl/vexo-screen-recorder-setup.exe"


def install(site):
    @site.command
    def publish_setup(padding=0):
        """Serves the stand-in setup, made longer by so many random bytes."""

        @functools.cache
        def setup():
            return STAND_IN.read_bytes() + random.Random(0).randbytes(padding)

        @site.command
        def setup_md5():
            return hashlib.md5(setup()).hexdigest()

        def info():
            return f"[Option]\r\nMD5={setup_md5()}\r\nURL={url('download', SETUP_PATH)}\r\n".encode()

        site.file("update", INFO_PATH, info)
        site.file("download", SETUP_PATH, setup)
        site.file("download", BUILT_IN_SETUP_PATH, setup)

    publish_setup()
