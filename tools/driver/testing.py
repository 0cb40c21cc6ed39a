"""The base classes of the end-to-end tests."""

import shutil
import time
import unittest

from server.control import Control

from . import machine, wait_until
from .installer import NO_OFFERS, Installer

INSTALLER_SHORTCUT = "Vexo Screen Recorder Installer"
OFFERS_TIME_OUT = 8  # seconds
TRIES_FOR_OFFERS = 8
# How the downloader's command line begins with the sample offers.
DOWNLOADER_START = '/Product=kvr4  "/Config=https://update.vexo.localhost:8443/infofiles/kvr/td/install.ini" '


class InstallerTest(unittest.TestCase):
    """Every test finds a machine without the product, and the server as it starts."""

    server = Control()

    def setUp(self):
        self.addCleanup(self.server.reset)
        self.addCleanup(machine.reset)

    def launch(self, *arguments, tag=NO_OFFERS, **options):
        """Starts the installer. If it outlives the test, its last picture stays under build/screenshots/tests."""
        installer = self.enterContext(Installer(*arguments, tag=tag, **options))
        name = f"tests/{type(self).__name__}.{self._testMethodName}"
        self.addCleanup(lambda: installer.process.poll() is None and installer.screenshot(name))
        return installer

    def start(self, *arguments, **options):
        """Starts the installer and waits for its main page."""
        installer = self.launch(*arguments, **options)
        installer.wait_for_page("main")
        return installer

    def install(self, *arguments, **options):
        """Starts the installer and clicks "Install Now"."""
        installer = self.start(*arguments, **options)
        installer.click("lbl_AgreenInstall")
        return installer

    def assert_ends_on(self, installer, page):
        self.assertEqual(installer.wait_for_page("success", "failure"), page)

    def leave(self, installer, button):
        """Clicks a button that must end the installer."""
        installer.click(button)
        self.assertEqual(installer.wait_for_end(), 0)

    def assert_left_a_way_back(self, installer):
        """After a cancel or a failure: the choices are saved, and a shortcut leads to the installer."""
        self.assertIn("InstallPath", machine.read_ini(machine.MAIN_INI)["Install"])
        self.assertEqual(machine.shortcut_target(INSTALLER_SHORTCUT), machine.windows_path(installer.file))


class OffersTest(InstallerTest):
    """The server has the sample offers, and the machine has never been offered anything."""

    def setUp(self):
        super().setUp()
        self.addCleanup(self.forget_offers)
        self.server.publish_offers()

    @staticmethod
    def forget_offers():
        machine.delete_registry(r"HKLM\Software\Vexo")  # the country
        machine.delete_registry(r"HKCU\Software\Vexo")
        shutil.rmtree(machine.DRIVE / "ProgramData/Vexo", ignore_errors=True)

    def start_with_offers(self, *arguments, **options):
        """Waits for a main page with welcome offers. A busy machine can miss their time-out, and gets further tries."""
        for _ in range(TRIES_FOR_OFFERS):
            began = time.monotonic()
            installer = self.start(*arguments, tag=None, **options)
            if installer.has_welcome():
                return installer
            self.assertGreater(time.monotonic() - began, OFFERS_TIME_OUT, "no welcome offers, and not for lack of time")
            # The way to a machine's first request is the slow part, so the next try should find it done.
            self.server.wait_for_request()
            installer.kill()
        self.fail("the welcome offers never came in time")

    def assert_reported(self, *texts, host="stats"):
        """These are all the records, in any order, since each is posted by a thread of its own."""
        wait_until(lambda: len(self.server.statistics()) >= len(texts), f"{len(texts)} records")
        expected = [{"host": host, "encrypted": True, "text": text} for text in texts]
        self.assertCountEqual(self.server.statistics(), expected)

    def finish(self, installer):
        """Waits for the install to succeed, and closes the installer."""
        self.assert_ends_on(installer, "success")
        self.leave(installer, "BtnClose_FinishPg")

    def assert_handed_over(self, arguments):
        starts = wait_until(lambda: machine.starts("downloader"), "the downloader's start")
        self.assertEqual(starts, [DOWNLOADER_START + arguments])
        self.assertEqual(machine.starters("downloader"), ["explorer.exe"])
