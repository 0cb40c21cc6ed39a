"""Answering the sample offers, whose controls lie where tools/sample_offers/style.json puts them."""

import json

from . import ROOT, screen
from .installer import MAIN_FORM

SAMPLES = ROOT / "tools/sample_offers"
STYLE = json.loads((SAMPLES / "style.json").read_text())
CORNER_INSET = 16


def wait_for_pictures(installer, file, offset):
    """Waits for a picture that lies so far from the window's left edge; gives the middle of each, from the top down."""
    left, top, _, height = screen.window(MAIN_FORM).box
    picture_width, picture_height = screen.picture_size(file)
    column = left + offset, top, picture_width, height
    tops = installer.wait_for(lambda: screen.tops_of(file, column), f"{file.name} at {offset}")
    return [(column[0] + picture_width // 2, found + picture_height // 2) for found in tops]


def wait_for_welcome_boxes(installer, state):
    """Gives the middles of the main page's check boxes that are "on", or else "off"."""
    file = ROOT / f"resources/images/check_{state}.png"
    return wait_for_pictures(installer, file, STYLE["welcome_setting"]["left_offset"])


def wait_for_offer(installer, kind):
    """Waits for a page of the kind "single" or "combination"; gives the middles of its empty radio buttons."""
    # Each kind has them in a column of its own.
    offset = STYLE[f"{kind}_setting"]["check_yes"]["left_offset"]
    return wait_for_pictures(installer, SAMPLES / "pictures/radio_off.png", offset)


def click_in_window(installer, x, y):
    left, top, _, _ = screen.window(MAIN_FORM).box
    installer.click_at(left + x, top + y)


def choose(installer, kind, accept):
    """Chooses yes, which stands above no, or else no."""
    installer.click_at(*wait_for_offer(installer, kind)[0 if accept else -1])


def toggle_product(installer, side):
    """Clicks the corner of the "left" or the "right" card of a combination page."""
    card = STYLE["combination_setting"][f"combination_{side}"]
    click_in_window(installer, card["left_offset"] + card["width"] - CORNER_INSET, card["top_offset"] + CORNER_INSET)


def go_on(installer, kind):
    button = STYLE[f"{kind}_setting"]["btn_pos"]
    x = button["left_offset"] + button["minwidth"] // 2 if "left_offset" in button else STYLE["installer_width"] // 2
    click_in_window(installer, x, button["top_offset"] + button["height"] // 2)


def answer_offer(installer, kind, accept):
    choose(installer, kind, accept)
    go_on(installer, kind)
