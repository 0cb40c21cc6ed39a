"""The window has no title bar, so its background stands in for one."""

import unittest

from driver import screen
from driver.installer import MAIN_FORM
from driver.testing import InstallerTest


class Window(InstallerTest):
    def test_it_is_dragged_by_its_background(self):
        installer = self.start()
        left, top = screen.window(MAIN_FORM).box[:2]
        place = installer.box("Img_MainpgLogo1")
        logo = screen.capture(place, "rgba:-")

        # Wine learns the new place only when the button is let go, so the pixels must tell.
        def follows_the_mouse():
            screen.xdotool("mousemove_relative", 4, 0)
            return screen.capture(place, "rgba:-") != logo

        screen.xdotool("mousemove", left + 60, top + 200, "mousedown", 1)
        installer.wait_for(follows_the_mouse, "the window to follow the mouse")
        screen.xdotool("mouseup", 1)
        installer.wait_for(lambda: screen.window(MAIN_FORM).box[0] > left, "the window's new place")

        installer.click("lbl_Option")  # which misses if the window still sticks to the mouse
        installer.wait_for_page("options")


if __name__ == "__main__":
    unittest.main()
