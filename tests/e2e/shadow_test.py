"""The soft shadow around the window, in a display that is composed as Windows' always is."""

import unittest

from driver import ROOT, screen
from driver.installer import MAIN_FORM
from driver.testing import InstallerTest

SHADOW = ROOT / "resources/images/shadow.png"
BAND = 9  # pixels of shadow beside the window, outside its one-pixel border line
FRAME = 10  # pixels, the band and the line
FAR_AWAY = 5, 5, 1, 1  # a spot of bare desktop


def profiles():
    """The shadow picture's opacities from the outer edge of each side inwards, across the middle of that side."""
    width, height = screen.picture_size(SHADOW)
    pixels = list(screen.pixels(screen.picture(SHADOW)))
    across = [pixels[height // 2 * width + x][3] for x in range(width)]
    down = [pixels[y * width + width // 2][3] for y in range(height)]
    return {"left": across[:BAND], "right": across[::-1][:BAND], "top": down[:BAND], "bottom": down[::-1][:BAND]}


def band(side):
    """The colours on the screen beside the middle of that side of the window, from the outside inwards."""
    left, top, width, height = screen.window(MAIN_FORM).box
    box = {
        "left": (left - FRAME, top + height // 2, BAND, 1),
        "right": (left + width + 1, top + height // 2, BAND, 1),
        "top": (left + width // 2, top - FRAME, 1, BAND),
        "bottom": (left + width // 2, top + height + 1, 1, BAND),
    }[side]
    colours = [pixel[:3] for pixel in screen.pixels(screen.capture(box, "rgba:-"))]
    return colours if side in ("left", "top") else colours[::-1]


def shaded(colour, opacity):
    """Black laid over the colour with that opacity."""
    return tuple(round(channel * (255 - opacity) / 255) for channel in colour)


class Shadow(InstallerTest):
    def test_the_desktop_shows_through_the_band_beside_the_window_and_darkens_towards_it(self):
        installer = self.start()
        [desktop] = [pixel[:3] for pixel in screen.pixels(screen.capture(FAR_AWAY, "rgba:-"))]
        # The compositor repaints the screen a moment after the shadow window has been given its picture.
        installer.wait_for(lambda: band("left")[-1] != desktop, "the shadow on the screen")

        for side, opacities in profiles().items():
            with self.subTest(side):
                seen = band(side)
                self.assertNotIn((0, 0, 0), seen, "black")
                self.assertLess(sum(seen[-1]), sum(seen[0]), "no darker near the window")
                expected = [shaded(desktop, opacity) for opacity in opacities]
                errors = [abs(a - b) for colours in zip(seen, expected) for a, b in zip(*colours)]
                self.assertLessEqual(max(errors), 1, f"{seen} is not {expected}")


if __name__ == "__main__":
    unittest.main()
