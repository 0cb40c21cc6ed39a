"""The options page and the install folder."""

import unittest

from driver import machine, screen
from driver.testing import InstallerTest

DEFAULT_FOLDER = "C:\\Program Files\\Vexo Screen Recorder\\"


class Options(InstallerTest):
    def open_options(self):
        installer = self.start()
        installer.click("lbl_Option")
        installer.wait_for_page("options")
        return installer

    def type_folder(self, installer, typed, shown=None):
        installer.type_folder(typed)
        installer.wait_for(lambda: installer.folder() == (shown or typed), f"{shown or typed} in the edit")

    def test_bad_folders_are_refused_and_a_good_one_reaches_the_setup(self):
        installer = self.open_options()
        self.assertEqual(installer.folder(), DEFAULT_FOLDER)
        (machine.DRIVE / "File").touch()
        for folder in r"Q:\No such drive", "C:Relative", r"C:\File\Below":
            self.type_folder(installer, folder)
            installer.click("btnOptionInstall")
            installer.wait_for_notice("The installation directory you entered is invalid.")
            installer.answer("ButtonOK")
            installer.wait_for(lambda: installer.folder() == DEFAULT_FOLDER, "the default folder")
        self.assertFalse(machine.MAIN_INI.exists())

        self.type_folder(installer, r'C:\ My To"o.l/s ', shown=r"C:\ My Tools ")
        installer.click("cbxCreateIcon")
        installer.click("cbxTaskbar")
        installer.click("btnOptionInstall")
        self.assert_ends_on(installer, "success")

        folder = "C:\\My Tools\\Vexo Screen Recorder\\"
        switches = f'/VerySilent /DIR="{folder}" /UNINSTALL /INSTALLER /NORESTART /TASKS="" /DoNotWirteInsur'
        self.assertEqual(machine.starts("setup"), [switches])
        choices = {"InstallPath": folder, "Deskicon": "0", "Taskicon": "0"}
        self.assertEqual(machine.read_ini(machine.MAIN_INI)["Install"], choices)

    def test_install_now_refuses_a_folder_below_the_drives_current_one(self):
        installer = self.open_options()
        self.type_folder(installer, "C:Relative")
        installer.click("lbl_OptionpgBack")
        installer.wait_for_page("main")
        installer.click("lbl_AgreenInstall")
        installer.wait_for_notice("The installation directory you entered is invalid.")
        installer.answer("ButtonOK")
        installer.wait_for_page("options")
        self.assertEqual(installer.folder(), "C:Relative")
        self.assertFalse(machine.MAIN_INI.exists())

    def test_a_browsed_folder_is_not_cut_at_a_full_stop(self):
        chosen = machine.DESKTOP / "Apps 3.2"
        chosen.mkdir()
        installer = self.open_options()
        installer.click("btnBroswe")
        left, top, width, height = installer.wait_for(lambda: screen.window("SysTreeView32"), "the dialog").box
        screen.click(left + width // 2, top + height - 10)
        screen.xdotool("key", "a", "Return")

        folder = machine.windows_path(chosen) + "\\Vexo Screen Recorder\\"
        installer.wait_for(lambda: installer.folder() == folder, "the browsed folder")
        installer.click("lbl_OptionpgBack")
        installer.wait_for_page("main")
        installer.click("lbl_AgreenInstall")
        self.assert_ends_on(installer, "success")
        self.assertIn(f'/DIR="{folder}"', machine.starts("setup")[0])

    def test_an_existing_install_keeps_its_folder_and_its_choices(self):
        machine.set_registry(machine.UNINSTALL_KEY, InstallLocation=r"C:\Apps\Recorder 3.2")
        machine.write_main_ini("[Install]\nDeskicon=0\n[Capture]\nRate=60\n")
        installer = self.start()
        self.assertNotIn("Customize...", installer.texts())
        installer.click("lbl_AgreenInstall")

        self.assert_ends_on(installer, "success")
        self.assertRegex(machine.starts("setup")[0], r'/DIR="C:\\Apps\\Recorder 3\.2\\" .* /TASKS="" /CreateTaskbar')
        self.assertEqual(machine.registry(machine.MACHINE_KEY)["insur"], "old")
        self.assertEqual(machine.read_ini(machine.MAIN_INI)["Capture"], {"Rate": "60"})


if __name__ == "__main__":
    unittest.main()
