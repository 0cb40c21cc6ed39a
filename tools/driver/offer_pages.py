"""Answering the pages of the sample offers, whose controls lie where tools/sample_offers/style.json puts them."""

import json

from . import ROOT, screen
from .installer import MAIN_FORM

SAMPLES = ROOT / "tools/sample_offers"
STYLE = json.loads((SAMPLES / "style.json").read_text())
RADIO_SIZE = 18


def wait_for_offer(installer, kind):
    """Waits for a page of the kind "single" or "combination"; gives the middles of its empty radio buttons."""
    left, top, _, height = screen.window(MAIN_FORM).box
    # Each kind has them in a column of its own.
    column = left + STYLE[f"{kind}_setting"]["check_yes"]["left_offset"], top, RADIO_SIZE, height
    tops = installer.wait_for(lambda: screen.tops_of(SAMPLES / "pictures/radio_off.png", column), f"a {kind} offer")
    return [(column[0] + RADIO_SIZE // 2, found + RADIO_SIZE // 2) for found in tops]


def answer_offer(installer, kind, accept):
    """Chooses yes, which stands above no, or else no, and clicks the button that goes on."""
    installer.click_at(*wait_for_offer(installer, kind)[0 if accept else -1])
    left, top, width, _ = screen.window(MAIN_FORM).box
    button = STYLE[f"{kind}_setting"]["btn_pos"]
    x = button["left_offset"] + button["minwidth"] // 2 if "left_offset" in button else width // 2
    installer.click_at(left + x, top + button["top_offset"] + button["height"] // 2)
