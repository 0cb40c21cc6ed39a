"""The Windows machine that the sandbox's Wine prefix plays. Folders are given as paths of the host."""

import configparser
import contextlib
import functools
import os
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

from . import ROOT

STAND_INS = ROOT / "build/x86-test/stand_ins"
PRODUCT = "Vexo Screen Recorder"

DRIVE = Path(os.environ["WINEPREFIX"], "drive_c")
USER = next(folder for folder in (DRIVE / "users").iterdir() if folder.name != "Public")
DESKTOP = USER / "Desktop"
TEMP = USER / "Temp"
BROWSER_DOWNLOADS = USER / "Downloads"
MAIN_INI = USER / "AppData/Roaming" / PRODUCT / "Main.ini"
DOWNLOAD_FOLDER = DRIVE / "ProgramData" / PRODUCT / "Downloader"
DEFAULT_FOLDER = DRIVE / "Program Files" / PRODUCT
MEETING = DRIVE / "StandIns"  # see tools/stand_ins/records.h

BROWSER_KEY = r"HKLM\Software\Classes\https\shell\open\command"
USER_KEY = rf"HKCU\Software\{PRODUCT}"
MACHINE_KEY = rf"HKLM\Software\{PRODUCT}"
UNINSTALL_KEY = rf"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\{PRODUCT}_is1"


def windows_path(path):
    return "C:\\" + str(path.relative_to(DRIVE)).replace("/", "\\")


def reg(*arguments, view=32):
    """What reg.exe prints. It goes through a file, because Wine's background processes would keep a pipe open."""
    with tempfile.TemporaryFile("w+", errors="replace") as output:
        subprocess.run(["wine", "reg", *arguments, f"/reg:{view}"], stdout=output, stderr=subprocess.DEVNULL)
        output.seek(0)
        return output.read()


def registry(key, view=32):
    """The texts and numbers of a key, by name; none when the key is missing."""
    rows = re.findall(r"^    (.+?)    REG_(\w+)    (.*)$", reg("query", key, view=view), re.M)
    return {name: int(value, 16) if kind == "DWORD" else value for name, kind, value in rows}


def set_registry(key, view=32, **values):
    for name, value in values.items():
        kind = "REG_DWORD" if isinstance(value, int) else "REG_SZ"
        reg("add", key, "/v", name, "/t", kind, "/d", str(value), "/f", view=view)


def delete_registry(key, view=32):
    reg("delete", key, "/f", view=view)


def read_ini(file):
    """The sections of a UTF-16 file, as dictionaries."""
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read_string(file.read_text("utf-16"))
    return {name: dict(ini[name]) for name in ini.sections()}


def write_main_ini(text):
    MAIN_INI.parent.mkdir(parents=True, exist_ok=True)
    MAIN_INI.write_text(text, "utf-16")


def shortcut_target(name):
    """Where a shortcut on the desktop leads; None when there is no such shortcut."""
    link = DESKTOP / f"{name}.lnk"
    return ask_probe(f"target {windows_path(link)}")[0] if link.exists() else None


def temporary_folders():
    return list(TEMP.glob("VexoInstaller-*"))


def starts(program):
    """The arguments of each start of the stand-in for the "setup", the "product", the maker's "downloader" or the
    user's "browser"."""
    log = MEETING / f"{program}.log"
    return [re.sub(r'^("[^"]*"|\S+) *', "", line) for line in log.read_text().splitlines()] if log.exists() else []


def starters(program):
    """Which program started each of those, by file name: "explorer.exe" for the desktop's shell."""
    log = MEETING / f"{program}.starters"
    return log.read_text().splitlines() if log.exists() else []


@contextlib.contextmanager
def stand_in_browser():
    """Meanwhile the browser stand-in opens web addresses for Explorer, in place of Wine's browser."""
    command = f'"Z:{STAND_INS / "Browser.exe"}" "%1"'.replace("/", "\\")
    wine_browser = registry(BROWSER_KEY, view=64)["(Default)"]
    reg("add", BROWSER_KEY, "/ve", "/d", command, "/f", view=64)
    try:
        yield
    finally:
        reg("add", BROWSER_KEY, "/ve", "/d", wine_browser, "/f", view=64)


def order_setup(order, text=""):
    """Tells the stand-in setup to "fail", to "hold" until the returned file is gone, or how many "seconds" to take."""
    MEETING.mkdir(exist_ok=True)
    file = MEETING / f"setup.{order}"
    file.write_text(text)
    return file


@contextlib.contextmanager
def unreadable(file):
    """Meanwhile another program has the file open, and lets others write and delete it but not read it."""
    ask_probe(f"hold {windows_path(file)}")
    try:
        yield
    finally:
        ask_probe("release")


@contextlib.contextmanager
def locked(file):
    """Meanwhile another program has the file open as it would a program that runs: others may read it, not change it."""
    ask_probe(f"lock {windows_path(file)}")
    try:
        yield
    finally:
        ask_probe("release")


def swap(file, replacement):
    """What Windows says when another program tries to write to the file, to delete it and to move the replacement
    over it: "done" or an error number, by attempt."""
    lines = ask_probe(f"swap {windows_path(file)} {windows_path(replacement)}")
    return dict(line.split("\t") for line in lines)


def reset():
    """Undoes whatever the installer and the stand-ins did."""
    for key in USER_KEY, MACHINE_KEY, UNINSTALL_KEY:
        delete_registry(key)
    for folder in MAIN_INI.parent, DOWNLOAD_FOLDER.parent, DEFAULT_FOLDER, MEETING, *temporary_folders():
        shutil.rmtree(folder, ignore_errors=True)
    for file in *USER.glob("**/Vexo*.lnk"), *BROWSER_DOWNLOADS.glob("*"):
        file.unlink()


@functools.cache
def probe():
    pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "stderr": subprocess.DEVNULL}
    return subprocess.Popen(["wine", STAND_INS / "Probe.exe"], encoding="utf-8", bufsize=1, **pipes)


def ask_probe(question):
    """The lines of the answer: see tools/stand_ins/probe.cpp."""
    print(question, file=probe().stdin)
    lines = []
    for line in probe().stdout:
        if line == "\n":
            return lines
        lines.append(line.removesuffix("\n"))
    raise RuntimeError(f"the probe failed at: {question}")
