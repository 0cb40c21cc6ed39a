"""Offers from the backup hosts."""

import unittest

from driver.offer_pages import answer_offer
from driver.testing import OffersTest
from server.services.offer_package import PACKAGE_PATH


class Hosts(OffersTest):
    def accept_the_single_page(self, backup):
        """The records must go to this backup host, and the downloader must be told of it."""
        installer = self.start_with_offers()
        installer.click("lbl_AgreenInstall")
        answer_offer(installer, "single", accept=True)
        self.assert_reported(
            "app=ins_w_kvr4&lan=en&VEXOWPJ_show=1",
            "app=ins_aw_kvr4&lan=en&GQZ_show=1&GQZ_pick=1&GQZ_inst=1",
            host=backup,
        )
        self.finish(installer)
        route = f' "/OriginalUrl=update.vexo.localhost" "/BackupUrl={backup}.vexo.localhost"'
        self.assert_handed_over(f'{route} "VexoPDF"')

    def hosts_asked_for_the_package(self):
        return list(dict.fromkeys(request["host"] for request in self.server.requests(path=PACKAGE_PATH)))

    def test_dead_hosts_are_passed_over_in_order(self):
        self.server.fault(host="update", path=PACKAGE_PATH, dead=True)
        self.server.fault(host="stats|backup1", dead=True)
        self.accept_the_single_page("backup2")
        self.assertEqual(self.hosts_asked_for_the_package(), ["update", "backup1", "backup2"])

    def test_in_ukraine_the_primary_hosts_get_no_request_for_the_package_and_no_statistics(self):
        self.server.set_country(code="UA")
        self.accept_the_single_page("backup1")
        self.assertEqual(self.hosts_asked_for_the_package(), ["backup1"])
        self.assertEqual(self.server.requests(host="stats"), [])


if __name__ == "__main__":
    unittest.main()
