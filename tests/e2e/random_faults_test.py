"""Whole installs over a bad network, by a user who may close or kill the installer and start it again.

A seed chooses the faults and what the user does; which request a fault strikes also depends on timing. For other seeds:

    VEXO_SEEDS="$(seq 30)" tools/dev/sandbox --server python3 tests/e2e/random_faults_test.py
"""

import collections
import hashlib
import os
import random
import time
import unittest

from driver import machine, screen, wait_until
from driver.installer import NOTICE_FORM
from driver.testing import InstallerTest
from server.services.product_setup import INFO_PATH, SETUP_PATH

SEEDS = os.environ.get("VEXO_SEEDS", "5 8").split()
MIB = 1024 * 1024
RATE = MIB // 4  # The four parts take four seconds, which leaves time to interrupt them.
TROUBLES = (
    {"dead": True},
    {"status": 503},
    {"status": 404},
    {"text": "<html>Log in to use this network</html>"},
    {"drop_after": "random"},
    {"ignore_range": True},
    {"shift_range": 100},
)
PRODUCT = machine.DEFAULT_FOLDER / "KvrMain.exe"


class RandomFaults(InstallerTest):
    def test_only_the_servers_setup_runs_and_the_verdict_is_true(self):
        for seed in SEEDS:
            with self.subTest(seed=seed):
                self.story = []
                try:
                    self.play(random.Random(int(seed)))
                finally:
                    answers = collections.Counter(request["status"] for request in self.server.requests())
                    print(f"seed {seed}: {', '.join(self.story)}; answers {dict(answers)}", flush=True)
                    self.doCleanups()
                    self.setUp()

    def play(self, dice):
        self.server.publish_setup(padding=4 * MIB)
        self.md5 = self.server.setup_md5()
        self.hold = machine.order_setup("hold")
        setup_works = dice.random() < 0.8
        if not setup_works:
            machine.set_registry(machine.USER_KEY, InstallFinished=1)
            machine.order_setup("fail")

        for way in dice.choices(["kill", "cancel", "close"], k=dice.randint(0, 2)):
            self.spoil_network(dice)
            installer = self.install()
            time.sleep(dice.uniform(0.2, 3.5))
            self.interrupt(installer, way)
            if machine.starts("setup"):  # The download was quicker.
                self.check_and_release_setup()
                return

        self.spoil_network(dice)
        page = self.run_to_the_end()
        if not machine.starts("setup"):
            # Nothing that the bad runs left may stand in the way of a good one.
            self.server.clear_faults()
            page = self.run_to_the_end()
        self.assertEqual(len(machine.starts("setup")), 1)
        self.assertEqual(page, "success" if setup_works else "failure")

    def spoil_network(self, dice):
        def add(path, times, **trouble):
            self.server.fault(path=path, times=times, chance=0.5, seed=dice.getrandbits(32), rate=RATE, **trouble)

        self.server.clear_faults()
        if dice.random() < 0.4:
            add(INFO_PATH, 20, **dice.choice(TROUBLES))
        # Only where an MD5 is known can wrong bytes from the right server be noticed.
        if dice.random() < 0.5:
            add(SETUP_PATH, dice.randint(1, 4), corrupt=True)
        if dice.random() < 0.25:  # A stall costs the downloader's whole time-out.
            add("/dl/*", 1, stall_after="random")
        for trouble in dice.sample(TROUBLES, 2):
            add("/dl/*", dice.randint(1, 4), **trouble)
        self.server.fault(path="/dl/*", rate=RATE)

    def interrupt(self, installer, way):
        def ended():
            return installer.process.poll() is not None

        self.story.append(way)
        if way == "close":
            screen.close_window(machine.PRODUCT)
        elif way == "cancel":
            installer.click("BtnClose_DownloadPg")
        if way != "kill":
            wait_until(lambda: ended() or screen.window(NOTICE_FORM) or machine.starts("setup"), "the click's effect")
            if screen.window(NOTICE_FORM):
                installer.answer("ButtonYes")
            wait_until(lambda: ended() or machine.starts("setup"), "the installer's end")
        installer.kill()

    def run_to_the_end(self):
        def moved_on():
            return machine.starts("setup") or installer.page() in ("success", "failure")

        installer = self.install()
        # It hangs when it neither moves on nor asks the server for anything.
        while not moved_on():
            asked = len(self.server.requests())
            installer.wait_for(lambda: moved_on() or len(self.server.requests()) > asked, "a sign of life")
        if machine.starts("setup"):
            self.check_and_release_setup()

        page = installer.wait_for_page("success", "failure")
        self.story.append(page)
        self.assertEqual(page == "success", PRODUCT.exists())
        self.leave(installer, "BtnClose_FinishPg")
        return page

    def check_and_release_setup(self):
        self.story.append("setup")
        started = (machine.DOWNLOAD_FOLDER / "KVR_Setup.exe").read_bytes()
        self.hold.unlink()
        self.assertEqual(hashlib.md5(started).hexdigest(), self.md5)


if __name__ == "__main__":
    unittest.main()
