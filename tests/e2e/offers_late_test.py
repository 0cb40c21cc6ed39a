"""A package that comes after the installer has stopped waiting for it."""

import unittest

from driver.offer_pages import answer_offer
from driver.testing import OffersTest
from server.services.offer_package import PACKAGE_PATH


class Late(OffersTest):
    def test_its_pages_are_shown_but_its_welcome_offers_are_neither_shown_nor_reported_nor_installed(self):
        self.server.publish_offers(changes={"VEXO": {"CheckYesW": 1}})
        self.server.fault(path=PACKAGE_PATH, silent=True)
        installer = self.start(tag=None)
        self.assertFalse(installer.has_welcome())

        self.server.clear_faults()
        self.server.wait_for_request(path="*/small_icon_data_protector.png")  # the last thing that it needs
        installer.click("lbl_Option")
        installer.wait_for_page("options")
        installer.click("lbl_OptionpgBack")
        installer.wait_for_page("main")
        self.assertFalse(installer.has_welcome())

        installer.click("lbl_AgreenInstall")
        answer_offer(installer, "single", accept=True)
        self.assert_reported("app=ins_aw_kvr4&lan=en&GQZ_show=1&GQZ_pick=1&GQZ_inst=1")
        self.finish(installer)
        self.assert_handed_over(' "VexoPDF"')


if __name__ == "__main__":
    unittest.main()
