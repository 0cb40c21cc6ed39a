#include "base/files.h"
#include "base/os_error.h"
#include "base/path.h"
#include "base/scope.h"
#include "engine/system/folder_rights.h"
#include "engine/system/folders.h"
#include "engine/system/protected_folder.h"
#include "engine/system/temporary_folder.h"
#include "support/base_aids.h"
#include "support/engine_aids.h"

#include <gtest/gtest.h>
#include <sddl.h>

namespace vexo {
namespace {

TSecurityDescriptor Rights(const wchar_t* text) {
    TSecurityDescriptor rights;
    EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(text, SDDL_REVISION_1, rights.Put(), nullptr));
    return rights;
}

void MakeFile(const std::wstring& path) {
    ForceDirectories(ExtractFileDir(path));
    SaveFile(path, TBytes{1});
}

TEST(FolderRights, AreTrustedOnlyWhenNoOtherUserCanWrite) {
    EXPECT_TRUE(OnlyTrustedCanWrite(ProtectedFolderRights().Get()));
    EXPECT_TRUE(OnlyTrustedCanWrite(Rights(L"O:SYD:(D;;FA;;;BG)(A;OICIIO;GA;;;CO)(A;;GRGX;;;WD)").Get()));
    for (const auto* text : {L"O:S-1-5-21-1-2-3-1001D:P(A;OICI;FA;;;BA)", L"O:BA", L"O:BAD:(A;CI;0x116;;;BU)",
                             L"O:BAD:(A;OICIIO;GW;;;AU)", L"O:BAD:(A;;WD;;;WD)", L"O:BAD:(A;;SD;;;WD)"})
        EXPECT_FALSE(OnlyTrustedCanWrite(Rights(text).Get())) << text;
}

TEST(ProtectedFolder, KeepsItsFilesAndStaysWhereItIs) {
    const std::wstring parent = MakeScratchFolder() + L"Maker";
    MakeFile(TProtectedFolder(parent + L"\\Cache").Path() + L"file");

    const TProtectedFolder folder(parent + L"\\Cache\\");
    const TProtectedFolder again(folder.Path());
    EXPECT_TRUE(FileExists(parent + L"\\Cache\\file"));
    EXPECT_FALSE(MoveFileW((parent + L"\\Cache").c_str(), (parent + L"\\Moved").c_str()));
    EXPECT_FALSE(MoveFileW(parent.c_str(), (parent + L"Moved").c_str()));

    const TFileStream held = folder.HoldFile(L"file");
    EXPECT_THROW(TFileStream(folder.Path() + L"file", TFileMode::ReadWrite), EOSError);
    EXPECT_FALSE(DeleteFileW((folder.Path() + L"file").c_str()));
    EXPECT_THROW(TProtectedFolder(L"relative\\path"), EOSError);
}

TEST(ProtectedFolder, ReplacesWhatOthersCouldHavePutThere) {
    const std::wstring parent = MakeScratchFolder();
    MakeFile(parent + L"Open\\sub\\planted");
    ASSERT_TRUE(SetFileAttributesW((parent + L"Open\\sub\\planted").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(
        SetFileSecurityW((parent + L"Open").c_str(), DACL_SECURITY_INFORMATION, Rights(L"D:(A;;FA;;;WD)").Get()));
    EXPECT_FALSE(DirectoryExists(TProtectedFolder(parent + L"Open").Path() + L"sub"));

    MakeFile(parent + L"File");
    EXPECT_TRUE(DirectoryExists(TProtectedFolder(parent + L"File").Path()));
}

TEST(ProtectedFolder, IsNeverReachedThroughALink) {
    const std::wstring parent = MakeScratchFolder();
    MakeFile(parent + L"Victim\\precious");
    MakeLink(parent + L"Link", parent + L"Victim");

    EXPECT_THROW(TProtectedFolder(parent + L"Link\\Cache"), EOSError);
    EXPECT_FALSE(DirectoryExists(parent + L"Victim\\Cache"));
    // Windows lets the link be replaced; Wine cannot remove one, and the folder is then refused.
    Guarded([&] { EXPECT_FALSE(FileExists(TProtectedFolder(parent + L"Link").Path() + L"precious")); });
    EXPECT_TRUE(FileExists(parent + L"Victim\\precious"));
}

TEST(TemporaryFolder, RemovesItselfAndWhatDeadRunsLeftButNothingElse) {
    const std::wstring victim = MakeScratchFolder();
    MakeFile(victim + L"precious");
    MakeFile(GetTempDir() + L"VexoInstaller-notes\\file");
    const TTemporaryFolder living;
    MakeFile(living.Path() + L"file");

    TTemporaryFolder ended;
    MakeFile(ended.Path() + L"sub\\file");
    MakeFile(ended.Path() + L"busy");
    {
        const TFileStream busy(ended.Path() + L"busy", TFileMode::Read);
        ended.Remove();
    }
    EXPECT_FALSE(DirectoryExists(ended.Path() + L"sub"));
    EXPECT_TRUE(FileExists(ended.Path() + L"busy"));
    MakeLink(GetTempDir() + L"VexoInstaller-{link}", victim);
    MakeFile(GetTempDir() + L"VexoInstaller-{linking}\\file");
    MakeLink(GetTempDir() + L"VexoInstaller-{linking}\\link", victim);

    const std::wstring next = TTemporaryFolder().Path();
    EXPECT_FALSE(DirectoryExists(next));
    EXPECT_FALSE(DirectoryExists(ended.Path()));
    EXPECT_FALSE(FileExists(GetTempDir() + L"VexoInstaller-{linking}\\file"));
    EXPECT_TRUE(FileExists(living.Path() + L"file"));
    EXPECT_TRUE(FileExists(victim + L"precious"));
    EXPECT_TRUE(FileExists(GetTempDir() + L"VexoInstaller-notes\\file"));
}

TEST(TemporaryFolder, GoesToThatOfWindowsWhenTheUsersIsOfNoUse) {
    const std::wstring usual = GetTempDir();
    const TScopeExit restore([&] { SetEnvironmentVariableW(L"TMP", usual.c_str()); });
    SetEnvironmentVariableW(L"TMP", L"Q:\\gone");

    TTemporaryFolder folder;
    EXPECT_TRUE(folder.Path().starts_with(GetWindowsDir()));
    MakeFile(folder.Path() + L"file");
    folder.Remove();
    EXPECT_FALSE(DirectoryExists(folder.Path()));
}

} // namespace
} // namespace vexo
