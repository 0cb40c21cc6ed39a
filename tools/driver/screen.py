"""The sandbox's display. A box is a left, a top, a width and a height."""

import functools
import subprocess
from typing import NamedTuple

from . import ROOT
from .machine import ask_probe


class Window(NamedTuple):
    kind: str  # the window class, which begins with the control's class
    box: tuple
    text: str


def windows():
    """The visible windows, children included, of all programs."""
    rows = (line.split("\t") for line in ask_probe("windows"))
    return [Window(kind, tuple(map(int, box.split())), text) for kind, box, text in rows]


def window(kind):
    return next((found for found in windows() if found.kind.startswith(kind)), None)


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def click(x, y):
    xdotool("mousemove", x, y, "click", 1)


def close_window(title):
    """Presses Alt+F4 on it."""
    xdotool("search", "--sync", "--onlyvisible", "--name", f"^{title}$", "windowactivate", "--sync")
    xdotool("key", "alt+F4")


def capture(box, target):
    area = ["-crop", "{2}x{3}+{0}+{1}".format(*box), "+repage"] if box else []
    return subprocess.check_output(["import", "-silent", "-window", "root", *area, "-depth", "8", target])


def pixels(data):
    return zip(*[iter(data)] * 4)


@functools.cache
def picture(name):
    return subprocess.check_output(["convert", ROOT / f"resources/images/{name}.png", "-depth", "8", "rgba:-"])


def shows_picture(name, box):
    """Whether the opaque pixels of one of the installer's pictures are in that box."""
    pairs = zip(pixels(picture(name)), pixels(capture(box, "rgba:-")), strict=True)
    return all(wanted == seen for wanted, seen in pairs if wanted[3] == 255)
