"""Where the desktop is composed, as on every Windows from 8 on, the skinned windows reach the screen through the theme
library's paint buffers, and elsewhere through a bitmap of their own. The tester's settings choose the branch."""

import time
import unittest

from server.services.product_setup import SETUP_PATH

from driver import PATIENCE, machine, screen
from driver.installer import MAIN_FORM
from driver.offer_pages import STYLE, answer_offer, wait_for_offer, wait_for_welcome_boxes
from driver.testing import OffersTest

TESTER_SETTINGS = machine.DRIVE / "tester.ini"
STILL_FOR = 1  # second; the slides hold each picture for three


def still_picture(installer):
    """The window's pixels, once they have stayed as they are for a while."""
    latest = [None, 0.0]

    def settled():
        picture = screen.capture(screen.window(MAIN_FORM).box, "rgba:-")
        if picture != latest[0]:
            latest[:] = picture, time.monotonic()
        return time.monotonic() - latest[1] >= STILL_FOR and picture

    return installer.wait_for(settled, "a still picture")


def same_still_picture(installer, expected):
    """The first still picture that is the expected one, or else the last before the patience runs out. The slides
    come round again, so a still picture of theirs may have to wait for its turn."""
    deadline = time.monotonic() + PATIENCE
    while (picture := still_picture(installer)) != expected and time.monotonic() < deadline:
        pass
    return picture


def differences(first, second):
    """How many pixels differ, and the box around them within the window."""
    width = STYLE["installer_width"]
    spots = [i for i, (one, other) in enumerate(zip(screen.pixels(first), screen.pixels(second))) if one != other]
    if not spots:
        return 0, None
    columns, rows = [i % width for i in spots], [i // width for i in spots]
    return len(spots), (min(columns), min(rows), max(columns) - min(columns) + 1, max(rows) - min(rows) + 1)


class PaintBranches(OffersTest):
    def pages(self, composed, expected=None):
        """The still pictures of the main page, an offer page and the download page; those that are expected, if
        they come."""
        TESTER_SETTINGS.write_text(f"[Display]\nComposition={int(composed)}\n")
        self.server.fault(path=SETUP_PATH, silent=True)  # so that the bar stays where it is
        settings = f"/TestSettings={machine.windows_path(TESTER_SETTINGS)}"
        installer = self.start_with_offers(settings, traced=",trace+uxtheme")
        pictures = {}

        def take(page):
            pictures[page] = same_still_picture(installer, expected[page]) if expected else still_picture(installer)

        wait_for_welcome_boxes(installer, "off")
        take("main")
        installer.click("lbl_AgreenInstall")
        wait_for_offer(installer, "single")
        take("offer")
        answer_offer(installer, "single", accept=False)
        answer_offer(installer, "combination", accept=False)
        installer.wait_for_page("download")
        take("download")
        # Both branches could draw alike only by both taking the same one.
        self.assertEqual(installer.traced_calls("BeginBufferedPaint") > 0, composed, "the paint buffers' use")
        installer.kill()
        return pictures

    def test_both_branches_draw_the_same_pages(self):
        self.addCleanup(TESTER_SETTINGS.unlink)
        plain = self.pages(composed=False)
        self.server.reset()
        machine.reset()
        self.forget_offers()
        self.server.publish_offers()
        composed = self.pages(composed=True, expected=plain)
        for page, picture in plain.items():
            with self.subTest(page):
                self.assertEqual(differences(picture, composed[page]), (0, None))


if __name__ == "__main__":
    unittest.main()
