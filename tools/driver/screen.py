"""The sandbox's display. A box is a left, a top, a width and a height."""

import functools
import struct
import subprocess
from typing import NamedTuple

from . import wait_until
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


def activate_window(title):
    """Waits for it, if need be."""
    # The search fails when any window goes away under it.
    activate = "xdotool", "search", "--onlyvisible", "--name", f"^{title}$", "windowactivate", "--sync"
    wait_until(lambda: subprocess.run(activate, stderr=subprocess.DEVNULL).returncode == 0, f'the window "{title}"')


def close_window(title):
    """As Alt+F4 would, but sent to the window itself: a key can go astray while the focus is still moving."""
    wait_until(lambda: ask_probe(f"close {title}") == ["asked"], f'the window "{title}"')


def capture(box, target):
    area = ["-crop", "{2}x{3}+{0}+{1}".format(*box), "+repage"] if box else []
    return subprocess.check_output(["import", "-silent", "-window", "root", *area, "-depth", "8", target])


def pixels(data):
    return zip(*[iter(data)] * 4)


PNG_SIZE_OFFSET = 16


def picture_size(file):
    """The width and height of a PNG file."""
    return struct.unpack_from(">II", file.read_bytes(), PNG_SIZE_OFFSET)


@functools.cache
def picture(file):
    return subprocess.check_output(["convert", file, "-depth", "8", "rgba:-"])


def tops_of(file, column):
    """Where the opaque pixels of a picture are to be seen in a box that is just as wide as the picture."""
    _, top, width, _ = column
    wanted, seen = picture(file), capture(column, "rgba:-")

    def lies_at(start):
        return all(ours == theirs for ours, theirs in zip(pixels(wanted), pixels(seen[start:])) if ours[3] == 255)

    starts = range(0, len(seen) - len(wanted) + 1, 4 * width)
    return [top + row for row, start in enumerate(starts) if lies_at(start)]
