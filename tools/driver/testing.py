"""The base class of the end-to-end tests."""

import unittest

from server.control import Control

from . import machine
from .installer import NO_OFFERS, Installer

INSTALLER_SHORTCUT = "Vexo Screen Recorder Installer"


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
