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
#include "installer/flow/taskbar_progress.h"
#include "installer/flow/user_config.h"
#include "installer/product.h"
#include "support/base_aids.h"
#include "support/net_aids.h"
#include "ui/application.h"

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

// COM objects are ended by Release, never deleted through their interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The shell's taskbar list as far as progress goes: it notes what it is told about the application's button.
class TTaskbarNotes final : public ITaskbarList4 {
public:
    std::vector<std::wstring> Notes;

    HRESULT STDMETHODCALLTYPE SetProgressState(HWND window, TBPFLAG state) override {
        Notes.push_back(Format(L"%s state %d", Whose(window), static_cast<int>(state)));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetProgressValue(HWND window, ULONGLONG done, ULONGLONG total) override {
        Notes.push_back(Format(L"%s %d of %d", Whose(window), static_cast<int>(done), static_cast<int>(total)));
        return S_OK;
    }

    // It lives on the test's stack.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    HRESULT STDMETHODCALLTYPE HrInit() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RegisterTab(HWND, HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnregisterTab(HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetTabOrder(HWND, HWND) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetTabActive(HWND, HWND, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND, RECT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetTabProperties(HWND, STPFLAG) override { return E_NOTIMPL; }

private:
    static std::wstring Whose(HWND window) { return window == Application().Handle() ? L"application" : L"other"; }
};

#pragma GCC diagnostic pop

TEST(TaskbarProgress, WaitsForTheShellToAnnounceTheButton) {
    TTaskbarNotes shell;
    TTaskbarProgress progress{TComPtr<ITaskbarList4>(&shell)};
    progress.SetTaskbarProgress(10, 10000);
    progress.SetTaskbarProgress(20, 10000);
    EXPECT_EQ(shell.Notes, std::vector<std::wstring>{});

    // Wine's shell never announces it.
    const auto announce = [] {
        SendMessageW(Application().Handle(), RegisterWindowMessageW(L"TaskbarButtonCreated"), 0, 0);
    };
    announce();
    progress.SetTaskbarProgress(30, 10000);
    announce(); // by a shell that has started anew
    EXPECT_EQ(shell.Notes, (std::vector<std::wstring>{L"application state 2", L"application 20 of 10000",
                                                      L"application state 2", L"application 30 of 10000",
                                                      L"application state 2", L"application 30 of 10000"}));
}

} // namespace
} // namespace vexo
