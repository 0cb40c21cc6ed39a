"""Leaving while offers are on show."""

import unittest

from driver import machine, screen, wait_until
from driver.installer import MAIN_FORM
from driver.offer_pages import choose, wait_for_offer
from driver.testing import OffersTest

WELCOME_SHOWN = "app=ins_w_kvr4&lan=en&VEXOWPJ_show=1"


class Cancel(OffersTest):
    def open_single_page(self):
        installer = self.start_with_offers()
        installer.click("lbl_AgreenInstall")
        wait_for_offer(installer, "single")
        self.assert_reported(WELCOME_SHOWN)
        return installer

    def cancel(self, installer):
        installer.click("btnClose")  # The page's own button lies in the same place.
        installer.answer("ButtonYes")

    def test_the_choice_is_reported_but_nothing_is_installed(self):
        installer = self.open_single_page()
        choose(installer, "single", accept=True)
        self.cancel(installer)

        self.assertEqual(installer.wait_for_end(), 0)
        self.assert_reported(WELCOME_SHOWN, "app=ins_aw_kvr4&lan=en&GQZ_show=1&GQZ_pick=1")
        self.assert_left_a_way_back(installer)
        self.assertEqual(machine.starts("setup") + machine.starts("downloader"), [])

    def test_a_silent_statistics_server_keeps_neither_the_window_nor_the_process(self):
        installer = self.open_single_page()
        earlier = len(self.server.requests(host="stats"))
        self.server.fault(host="stats|backup*", silent=True)
        self.cancel(installer)

        wait_until(lambda: self.server.requests(host="stats")[earlier:], "the post")
        self.assertIsNone(screen.window(MAIN_FORM))
        self.assertEqual(installer.wait_for_end(), 0)
        self.assert_left_a_way_back(installer)


if __name__ == "__main__":
    unittest.main()
