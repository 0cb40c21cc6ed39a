#include "base/files.h"
#include "base/program.h"
#include "engine/system/app_frame.h"
#include "engine/system/com_apartment.h"
#include "engine/system/file_version.h"
#include "engine/system/folders.h"
#include "engine/system/product_paths.h"
#include "engine/system/registry.h"
#include "engine/system/shell_open.h"
#include "engine/system/windows_info.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>

namespace vexo {
namespace {

TEST(Windows, IsNamedByItsVersion) {
    const std::pair<TOSVersion, std::wstring_view> cases[]{
        {{5, 2}, L"Windows 2003 Server"},
        {{6, 1}, L"Windows 7"},
        {{6, 3}, L"Windows 8"},
        {{6, 5}, L""},
        {{7, 0}, L""},
        {{10, 0, 21999}, L"Windows 10"},
        {{10, 0, 22000}, L"Windows 11"},
        {{11, 0}, L"Windows 11"},
    };
    for (const auto& [version, name] : cases)
        EXPECT_EQ(OSNameOf(version, false), name);
    EXPECT_EQ(OSNameOf({5, 2}, true), L"Windows XP");
    EXPECT_EQ(GetOSName(true), L"Windows 10");
}

TEST(Folders, AreThoseOfA32BitProgramInBothBuilds) {
    EXPECT_TRUE(IsWow64());
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_PROGRAM_FILES), L"C:\\Program Files (x86)");
    EXPECT_EQ(TAppFrame::GetFolderPath(TFolder::CommonFiles), L"C:\\Program Files (x86)\\Common Files");
    EXPECT_EQ(TAppFrame::GetFolderPath(TFolder::ProgramFiles64), L"C:\\Program Files");
    EXPECT_EQ(TAppFrame::GetFolderPath(TFolder::CommonProgramFiles64), L"C:\\Program Files\\Common Files");
    EXPECT_EQ(TAppFrame().CommonAppData(), L"C:\\ProgramData");
    EXPECT_EQ(GetIEPath(), L"C:\\Program Files (x86)\\Internet Explorer\\iexplore.exe");

    for (const int csidl : {CSIDL_APPDATA, CSIDL_LOCAL_APPDATA, CSIDL_COMMON_APPDATA, CSIDL_PROGRAM_FILES_COMMON})
        EXPECT_PRED2(SameText, DefaultFolderPath(csidl, L"C:"), GetShellFolder(csidl));
}

TEST(Folders, AreMeasuredWithTheirSubfolders) {
    const std::wstring folder = MakeScratchFolder();
    ForceDirectories(folder + L"sub");
    SaveFile(folder + L"one", TBytes(3));
    SaveFile(folder + L"sub\\two.bin", TBytes(40));
    EXPECT_EQ(GetFolderSize(folder + L"*.*"), 43);
    EXPECT_EQ(GetFolderSize(folder + L"one"), 3);
    EXPECT_EQ(GetFolderSize(folder + L"missing"), 0);
}

TEST(FileVersion, ComesFromTheResourceEvenWithAWrongTranslation) {
    EXPECT_EQ(GetFileVersionValue(ProgramPath(), TVersionValue::OriginalFileName, L"?"), L"VexoInstaller.exe");
    EXPECT_EQ(GetFileVersionValue(ProgramPath(), TVersionValue::Comments, L"?"), L"");
    EXPECT_EQ(GetFileVersionValue(SourcePath(L"README.md"), TVersionValue::FileVersion, L"?"), L"?");

    TBytes program = LoadFile(ProgramPath());
    const std::string_view table("0\0004\0000\0009\0000\0004\000B\0000\000", 16);
    program.at(AsChars(program).rfind(table) + 6) = '7';
    const std::wstring copy = MakeScratchFolder() + L"copy.exe";
    SaveFile(copy, program);
    const TFileInfo info = GetFileInfo(copy, L"CompanyName").value();
    EXPECT_EQ(info.ExtraValue, L"Vexo");
    EXPECT_EQ(info.FixedInfo.dwFileType, DWORD{VFT_APP});
}

TEST(ProductPaths, FollowTheInstallAndKeepTheFirstBetaAnswer) {
    const std::wstring appData = GetSpecialFolderPath(CSIDL_APPDATA);
    EXPECT_EQ(GetKVRInstallPath(), L"C:\\Program Files (x86)\\Vexo Screen Recorder\\");
    EXPECT_EQ(GetKVRAppDataPath(), appData + L"\\Vexo Screen Recorder\\");

    const std::wstring folder = MakeScratchFolder() + L"Product";
    ForceDirectories(folder + L"\\Update");
    SaveFile(folder + L"\\Update\\Update.ini", AsBytes("[Beta]\nver1=1\nver14=2"));
    for (const auto* key : {L"Vexo Screen Recorder_is1", L"Corvane_is1"}) {
        TRegistry registry(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(std::wstring(kUninstallKeys) + key, true));
        registry.WriteString(L"InstallLocation", folder);
    }
    EXPECT_EQ(GetZQVInstallPath(), folder + L"\\");
    EXPECT_EQ(GetZQVAppDataPath(), appData + L"\\Ulmar\\Corvane\\");
    EXPECT_TRUE(GetKVRBetaFlag());
    SaveFile(folder + L"\\Update\\Update.ini", {});
    EXPECT_EQ(GetKVRAppDataPath(), appData + L"\\Vexo Screen Recorder Beta\\");
}

TEST(ShellOpen, NoticesASecuritySuite) {
    EXPECT_FALSE(IsSecuritySuiteInstalled());
    ASSERT_TRUE(TRegistry(HKEY_LOCAL_MACHINE).OpenKey(std::wstring(kUninstallKeys) + L"iSafe", true));
    EXPECT_TRUE(IsSecuritySuiteInstalled());
}

TEST(ComApartment, IsSingleThreaded) {
    const TComApartment apartment;
    EXPECT_TRUE(apartment.ComReady());
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
}

} // namespace
} // namespace vexo
