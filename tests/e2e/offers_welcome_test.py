"""The offers on the main page."""

import unittest

from driver import machine
from driver.offer_pages import answer_offer, wait_for_welcome_boxes
from driver.testing import OffersTest

TEXTS = (
    "Install Vexo VPN to browse privately on any network. License Agreement",
    "Install Vexo Data Recovery to bring back deleted videos and photos. License Agreement",
    "If you tick a box, you accept that product's license and our Privacy Policy.",
)


class Welcome(OffersTest):
    def test_the_texts_are_whole_and_only_what_is_left_ticked_is_installed(self):
        self.server.publish_offers(changes={"Order": {"Aw_order": ""}, "VEXO": {"CheckYesW": 1}})
        installer = self.start_with_offers()
        for text in TEXTS:
            installer.wait_for(lambda: text in "".join(installer.texts()), f'the whole of "{text}"')
        [vpn] = wait_for_welcome_boxes(installer, "on")
        [data_recovery] = wait_for_welcome_boxes(installer, "off")
        installer.click_at(*vpn)
        installer.click_at(*data_recovery)
        installer.click("lbl_AgreenInstall")

        self.assert_reported("app=ins_w_kvr4&lan=en&VEXOWPJ_show=1&VEXOWPJ_pick_WPJ=1&VEXOWPJ_inst_WPJ=1")
        self.finish(installer)
        self.assert_handed_over(' "VexoDataRecovery"')

    def test_what_was_declined_is_not_installed_and_only_a_newer_version_is_offered_again(self):
        installer = self.start_with_offers()
        installer.click("lbl_AgreenInstall")
        answer_offer(installer, "single", accept=False)
        answer_offer(installer, "combination", accept=False)
        declined = (
            "app=ins_w_kvr4&lan=en&VEXOWPJ_show=1",
            "app=ins_aw_kvr4&lan=en&GQZ_show=1",
            "app=ins_aw_kvr4&lan=en&QJVXRG_show=1",
        )
        self.assert_reported(*declined)
        self.finish(installer)

        self.server.publish_offers(changes={"WPJ": {"Version": "5.0"}})
        installer = self.start_with_offers()
        installer.click("lbl_AgreenInstall")
        self.assert_reported(*declined, "app=ins_w_kvr4&lan=en&WPJ_show=1")
        self.finish(installer)  # No offer page stands in the way.
        self.assertEqual(machine.starts("downloader"), [])


if __name__ == "__main__":
    unittest.main()
