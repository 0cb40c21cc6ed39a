#include "base/file_stream.h"
#include "base/files.h"
#include "base/format.h"
#include "base/message_pump.h"
#include "engine/ini/safe_ini_file.h"
#include "engine/system/folders.h"
#include "engine/system/product_paths.h"
#include "engine/system/registry.h"
#include "installer/flow/install_folder.h"
#include "installer/flow/install_verdict.h"
#include "installer/flow/setup_download.h"
#include "installer/flow/user_config.h"
#include "installer/product.h"
#include "support/base_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(Verdict, CountsOnlyWhatWasWrittenMeanwhile) {
    TRegistry product;
    ASSERT_TRUE(product.OpenKey(kProductKey, true));
    const std::wstring name = L"InstallFinished";
    product.WriteInteger(name, 1);

    EXPECT_FALSE(TInstallVerdict().IsInstallFinished());
    EXPECT_EQ(product.ReadInt64(name), 1) << "the old value comes back";

    const TInstallVerdict verdict;
    product.WriteInteger(name, 2);
    EXPECT_FALSE(verdict.IsInstallFinished());
    product.WriteString(name, L"1");
    EXPECT_FALSE(verdict.IsInstallFinished());
    product.WriteInteger(name, 1);
    EXPECT_TRUE(verdict.IsInstallFinished());
}

TEST(UserConfig, LeavesTheProductsOwnSettingsAlone) {
    const std::wstring file = GetKVRAppDataPath() + L"Main.ini";
    TSafeIniFile(file).WriteString(L"Recorder", L"Fps", L"60");
    const TBytes before = LoadFile(file);
    {
        const TFileStream unreadable(file, TFileMode::Read, FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        SaveUserConfig({L"C:\\Lost\\", true, true});
    }
    EXPECT_EQ(LoadFile(file), before);

    SaveUserConfig({L"C:\\Kept\\", false, true});
    EXPECT_EQ(TSafeIniFile(file).ReadString(L"Recorder", L"Fps"), L"60");
    EXPECT_FALSE(LoadUserConfig().value().DesktopIcon);
}

TEST(InstallFolder, RemovesOnlyTheProductsOwnEmptyFolder) {
    const std::wstring scratch = MakeScratchFolder();
    const std::wstring leftOver = scratch + LR"(vexo screen recorder\)";
    const std::wstring otherEmpty = scratch + LR"(Empty\)";
    const std::wstring installed = scratch + LR"(Programs\Vexo Screen Recorder\)";
    for (const std::wstring& folder : {leftOver, otherEmpty, installed})
        ASSERT_TRUE(ForceDirectories(folder));
    SaveFile(installed + L"KvrMain.exe", AsBytes(std::string("MZ")));

    for (const std::wstring& folder : {leftOver, otherEmpty, installed})
        RemoveEmptyFolder(folder);
    EXPECT_FALSE(DirectoryExists(leftOver));
    EXPECT_TRUE(DirectoryExists(otherEmpty));
    EXPECT_TRUE(FileExists(installed + L"KvrMain.exe"));
}

class SetupDownload : public testing::Test {
protected:
    void ServeInfo(std::wstring_view url, std::wstring_view md5) const {
        const std::wstring text = Format(L"[Option]\r\nURL=%s\r\nMD5=%s\r\n", url, md5);
        Server.Put("update", "/infofiles/kvr/rmd/dl-info.upt", TBytes(text.begin(), text.end()));
    }

    bool MayRun() {
        std::optional<bool> mayRun;
        Download.emplace(Settings, Folder);
        Download->OnDone = [&](bool answer) { mayRun = answer; };
        Download->StartConfigDownload();
        EXPECT_TRUE(PumpUntil([&] { return mayRun.has_value(); }, 4 * kPatience));
        return mayRun.value_or(false);
    }

    TLocalServer Server;
    TSettings Settings = LoadSettings();
    std::wstring Folder = MakeScratchFolder() + L"Downloader\\";
    TBytes Program = LoadFile(GetSystemDir() + L"\\hostname.exe");
    std::optional<TSetupDownload> Download;
};

TEST_F(SetupDownload, HoldsAVerifiedSetupUntilItIsDeleted) {
    ServeInfo(TLocalServer::PlainUrl("download", "/setup.exe"), Server.Put("download", "/setup.exe", Program));
    ASSERT_TRUE(MayRun());
    EXPECT_FALSE(DeleteFileW(Download->SetupPath().c_str()));
    EXPECT_ANY_THROW(TFileStream(Download->SetupPath(), TFileMode::ReadWrite));
    Download->DeleteDownloadedFiles();
    EXPECT_FALSE(FileExists(Download->SetupPath()));
}

TEST_F(SetupDownload, WithoutAnMD5TakesOnlyAProgramThatCameOverHttps) {
    Server.Put("download", "/setup.exe", Program);
    Server.Put("download", "/page.exe", TBytes(8192, 'x'));
    const std::pair<std::wstring, bool> cases[] = {
        {TLocalServer::Url("download", "/setup.exe"), true},
        {TLocalServer::PlainUrl("download", "/setup.exe"), false},
        {TLocalServer::Url("download", "/page.exe"), false},
    };
    for (const auto& [url, mayRun] : cases) {
        ServeInfo(url, L"");
        EXPECT_EQ(MayRun(), mayRun) << url;
    }
}

TEST_F(SetupDownload, IgnoresDownloadInfoThatCameOverPlainHttp) {
    ServeInfo(TLocalServer::Url("download", "/planted.exe"), Server.Put("download", "/planted.exe", Program));
    Server.Put("download", "/dl/vexo-screen-recorder-setup.exe", Program);
    Settings.Tester.DownloadInfoUrl = TLocalServer::PlainUrl("update", "/infofiles/kvr/rmd/dl-info.upt");
    EXPECT_TRUE(MayRun());
    EXPECT_TRUE(Server.Requests("download", "/planted.exe").empty());
}

} // namespace
} // namespace vexo
