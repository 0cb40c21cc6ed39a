#include "installer/flow/setup_download.h"

#include "base/exception.h"
#include "base/format.h"
#include "base/path.h"
#include "base/text.h"
#include "engine/download/resume_state.h"
#include "engine/ini/ini_file.h"
#include "engine/system/app_frame.h"
#include "installer/flow/setup_process.h"
#include "installer/product.h"

#include <utility>

namespace vexo {
namespace {

constexpr const wchar_t* kDownloadInfoPath = L"/infofiles/kvr/rmd/dl-info.upt";
constexpr const wchar_t* kBuiltInSetupPath = L"/dl/vexo-screen-recorder-setup.exe";

// Bytes of another setup must not be resumed.
void CheckPemoqoSCSetupMD5(std::wstring_view lastMD5, std::wstring_view newMD5, const std::wstring& setupFile) {
    if (!SameText(lastMD5, newMD5))
        DeleteFileW(setupFile.c_str());
}

} // namespace

std::wstring DefaultDownloadPath() {
    const std::wstring appData = TAppFrame::GetCommonFolderPath(TCommonFolder::AppData);
    return Format(L"%s%s\\Downloader\\", WithTrailingBackslash(appData), kProductName);
}

TSetupDownload::TSetupDownload(const TSettings& settings, std::wstring downloadPath)
    : FSettings(settings), FDownloadPath(std::move(downloadPath)) {
    FConfigDownloader.Settings.PartCount = 2;
    FConfigDownloader.SetNoSaveStatus(true);
    FConfigDownloader.OnResult = [this](const TDownloadResult& result) {
        EndIfThrows([&] { ConfigDownloadDone(result); });
    };

    FSetupDownloader.Settings.CheckMD5 = true;
    FSetupDownloader.Settings.HoldFile = true;
    FSetupDownloader.OnProgress = [this](int, const TDownloadProgress& progress) { OnProgress(progress.PercentDone); };
    FSetupDownloader.OnResult = [this](const TDownloadResult& result) { PackageDownloadDone(result); };
}

void TSetupDownload::StartConfigDownload() {
    EndIfThrows([&] {
        FFolder.emplace(FDownloadPath);
        DeleteFileW(InfoPath().c_str());
        const std::wstring& testersUrl = FSettings.Tester.DownloadInfoUrl;
        FConfigDownloader.Start(InfoPath(),
                                testersUrl.empty() ? FSettings.UpdateServer + kDownloadInfoPath : testersUrl);
    });
}

void TSetupDownload::Pause() {
    FConfigDownloader.Pause();
    FSetupDownloader.Pause();
}

void TSetupDownload::Resume() {
    FSetupDownloader.Resume();
    FConfigDownloader.Resume();
}

std::wstring TSetupDownload::SetupPath() const {
    return FDownloadPath + L"KVR_Setup.exe";
}

void TSetupDownload::DeleteDownloadedFiles() {
    FHeldSetup.reset();
    for (const std::wstring& file : {InfoPath(), SetupPath(), StateFileNameOf(SetupPath())})
        DeleteFileW(file.c_str());
}

std::wstring TSetupDownload::InfoPath() const {
    return FDownloadPath + L"dl-info-kvrnew.upt";
}

TSetupDownload::TSetupSource TSetupDownload::ChooseSource(bool infoIsTrusted) const {
    TSetupSource source;
    if (infoIsTrusted) {
        Guarded([&] {
            const TIniFile info(InfoPath());
            source = {.URL = info.ReadString(L"Option", L"URL"), .MD5 = info.ReadString(L"Option", L"MD5")};
        });
    }
    if (const TTesterSettings& tester = FSettings.Tester; !tester.SetupUrl.empty())
        source = {.URL = tester.SetupUrl, .MD5 = tester.SetupMD5.empty() ? source.MD5 : tester.SetupMD5};
    if (source.URL.empty())
        source.URL = FSettings.DownloadServer + kBuiltInSetupPath;
    return source;
}

// The file names the program that will run as administrator, so only the update server's own word counts.
void TSetupDownload::ConfigDownloadDone(const TDownloadResult& result) {
    StartPackageDownload(
        ChooseSource(result.Code == TDownloadCode::Complete && FConfigDownloader.CameOverVerifiedHttps()));
}

void TSetupDownload::StartPackageDownload(const TSetupSource& source) {
    CheckPemoqoSCSetupMD5(ReadDownloadConfigMD5(StateFileNameOf(SetupPath())), source.MD5, SetupPath());
    FSetupDownloader.Settings.MD5 = source.MD5;
    // The first download may have found that only the system's proxy leads out.
    FSetupDownloader.Settings.Proxy = FConfigDownloader.Settings.Proxy;
    FSetupDownloader.Start(SetupPath(), source.URL);
}

void TSetupDownload::PackageDownloadDone(const TDownloadResult& result) {
    bool mayRun = false;
    Guarded([&] {
        FHeldSetup = FSetupDownloader.TakeHeldFile();
        mayRun = FHeldSetup && (result.Code == TDownloadCode::Complete ||
                                (result.Code == TDownloadCode::Unverified && IsUnverifiedSetupAcceptable()));
    });
    Finish(mayRun);
}

// A downloader goes on after what its handler throws, and would leave the install waiting for a result that never
// comes.
void TSetupDownload::EndIfThrows(const std::function<void()>& step) {
    if (!Guarded(step))
        Finish(false);
}

void TSetupDownload::Finish(bool mayRun) {
    if (!std::exchange(FDone, true))
        OnDone(mayRun);
}

// Without an MD5, the server's certificate is all that vouches for the file.
bool TSetupDownload::IsUnverifiedSetupAcceptable() const {
    return FSetupDownloader.CameOverVerifiedHttps() && FHeldSetup->Size() == FSetupDownloader.GetContentLength() &&
           GetExeKind(*FHeldSetup) == TExeKind::Program;
}

} // namespace vexo
