"""The offer pages between "Install Now" and the download."""

import unittest

from driver.offer_pages import answer_offer, choose, go_on, toggle_product, wait_for_welcome_boxes
from driver.testing import OffersTest


class Pages(OffersTest):
    def test_a_single_page_is_declined_and_one_product_of_a_combination_accepted(self):
        installer = self.start_with_offers()
        installer.click_at(*wait_for_welcome_boxes(installer, "off")[0])
        installer.click("lbl_AgreenInstall")
        answer_offer(installer, "single", accept=False)
        choose(installer, "combination", accept=True)  # This ticks both.
        toggle_product(installer, "left")
        go_on(installer, "combination")

        self.assert_reported(
            "app=ins_w_kvr4&lan=en&VEXOWPJ_show=1&VEXOWPJ_pick_VEXO=1&VEXOWPJ_inst_VEXO=1",
            "app=ins_aw_kvr4&lan=en&GQZ_show=1",
            "app=ins_aw_kvr4&lan=en&QJVXRG_show=1&QJVXRG_pick_XRG=1&QJVXRG_inst_XRG=1",
        )
        self.finish(installer)
        self.assert_handed_over(' "VexoVPN" "VexoDataProtector"')


if __name__ == "__main__":
    unittest.main()
