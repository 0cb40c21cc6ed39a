#include "engine/download/downloader.h"

#include "base/files.h"
#include "base/format.h"
#include "base/path.h"
#include "engine/digest/md5.h"
#include "engine/download/multipart_downloader.h"
#include "engine/download/system_proxy.h"

#include <atomic>
#include <limits>

namespace vexo {
namespace {

using enum TDownloadCode;

// An ending beside those of the segmented downloader.
constexpr int kDownloadTimedOut = std::numeric_limits<int>::min();
// A proxy is worth a try only when next to nothing came without it.
constexpr double kPercentOfNoContact = 0.1;
constexpr std::wstring_view kProxyProtocol = L"Http";

std::atomic<std::int64_t>& LastContentLength() {
    static std::atomic<std::int64_t> length = 0;
    return length;
}

std::unique_ptr<TFileStream> TryToOpen(const std::wstring& path, TFileMode mode) {
    std::unique_ptr<TFileStream> file;
    Guarded([&] { file = std::make_unique<TFileStream>(path, mode); });
    return file;
}

// Wine empties what CREATE_ALWAYS opens even when it has just made it, and ext4 writes a file that was cut to nothing
// and filled again out to the disk when it is closed: for the setup that took most of a tenth of a second. So only a
// file that is there is emptied.
std::unique_ptr<TFileStream> CreateEmpty(const std::wstring& path) {
    if (!FileExists(path)) {
        if (auto file = TryToOpen(path, TFileMode::CreateNew))
            return file;
    }
    return TryToOpen(path, TFileMode::Create);
}

} // namespace

TDownloader::TDownloader() : FWindow([this](UINT, WPARAM, LPARAM) { HandleEnding(); }) {}

TDownloader::~TDownloader() {
    Guarded([&] { Stop(); });
}

bool TDownloader::Start(std::wstring_view fileName, std::wstring_view url) {
    if (fileName.size() <= 1 && FFileName.empty())
        throw Exception(L"Save File Name is Empty!");
    if (url.size() <= 1 && Settings.URL.empty())
        throw Exception(L"URL is Empty!");
    Stop();
    FMultipart.reset();
    FHeldFile.reset();
    if (fileName.size() > 1)
        SetFileName(fileName);
    if (url.size() > 1)
        Settings.URL = url;

    // Nothing would show whether the old bytes are of the same file.
    if (Settings.CheckMD5 && Settings.MD5.empty())
        DeleteFileW(StateFileNameOf(FFileName).c_str());
    FState = TState::Running;
    return Conclude([&] { return StartAttempt(); }, Interrupted);
}

void TDownloader::Pause() {
    if (FState != TState::Running)
        return;
    FState = TState::Paused;
    Guarded([&] {
        FMultipart->Pause();
        if (!FMultipart->PauseFlag())
            FMultipart->SaveStatus(); // The attempt has just ended, and its verdict will wait for Resume.
    });
    CloseFileStream();
}

void TDownloader::Resume() {
    if (FState != TState::Paused)
        return;
    FState = TState::Running;
    if (!FMultipart->PauseFlag()) {
        PostMessageW(FWindow.Handle(), WM_USER, 0, 0);
        return;
    }
    const auto goOn = [&] {
        const TVerdict verdict = OpenTarget(FNoSaveStatus || FileExists(StateFileNameOf(FFileName)));
        if (!verdict)
            FMultipart->Resume();
        return verdict;
    };
    Conclude(goOn, Interrupted);
}

void TDownloader::Stop() {
    FState = TState::Idle;
    EndAttempt();
}

void TDownloader::SetFileName(std::wstring_view fileName) {
    FFileName = fileName;
    ForceDirectories(ExtractFileDir(FFileName));
}

void TDownloader::SetNoSaveStatus(bool noSave) {
    FNoSaveStatus = noSave;
    if (FMultipart)
        FMultipart->Settings.NoSaveStatus = noSave;
}

std::int64_t TDownloader::GetContentLength() const {
    return FMultipart && FMultipart->ContentLength() > 0 ? FMultipart->ContentLength() : LastContentLength().load();
}

bool TDownloader::CameOverVerifiedHttps() const {
    return FMultipart && FMultipart->Secure();
}

// Runs a step and reports its verdict, if it has one. True when the download goes on.
bool TDownloader::Conclude(const std::function<TVerdict()>& step, TDownloadCode onException) {
    TVerdict verdict = onException;
    Guarded([&] { verdict = step(); });
    if (!verdict)
        return true;
    FState = TState::Idle;
    CloseFileStream();
    const bool delivered = verdict == Complete || verdict == CheckFailed || verdict == Unverified;
    OnResult({delivered, *verdict, FFileName, Settings.Tag});
    return false;
}

TDownloader::TVerdict TDownloader::StartAttempt() {
    EndAttempt();
    InitHttp();
    const TVerdict verdict = OpenTarget(FileExists(StateFileNameOf(FFileName)));
    if (!verdict)
        FMultipart->Start();
    return verdict;
}

void TDownloader::InitHttp() {
    THttpRoute route;
    if (Settings.Proxy.Type == TProxyType::ptWindowsIE) {
        const TProxyAddress proxy = GetIEProxyHostPort(kProxyProtocol).value_or(TProxyAddress{L"", L"0"});
        Settings.Proxy = {TProxyType::ptWindowsIE, proxy.Host, proxy.Port};
        route = {.Proxy = proxy.Host, .ProxyPort = proxy.Port, .ProxyAuth = THttpAuthType::httpAuthNtlm};
    }
    const bool oldBytesSecure = CameOverVerifiedHttps();

    FMultipart = std::make_unique<TMultipartHttpDownloader>();
    FMultipart->Settings = {.URL = Settings.URL,
                            .Route = std::move(route),
                            .PartCount = Settings.PartCount,
                            .ConfigMD5 = Settings.MD5,
                            .DefaultSize = Settings.DefaultSize,
                            .TimeOut = Settings.TimeOut,
                            .NoSaveStatus = FNoSaveStatus,
                            .OldBytesSecure = oldBytesSecure};
    FMultipart->SetStateFileName(StateFileNameOf(FFileName));
    FMultipart->OnDisplay = [](std::wstring_view note, int code) { DebugOutput(Format(L"%s (%d)", note, code)); };
    FMultipart->OnShowStats = [this](const TDownloadProgress& progress) {
        if (FMultipart->ContentLength() > 0)
            LastContentLength() = FMultipart->ContentLength();
        Guarded([&] { OnProgress(Settings.Tag, progress); });
    };
    FMultipart->OnRequestDone = [this](int code, std::wstring_view) {
        if (!FMultipart->PauseFlag() && !FMultipart->AbortFlag())
            PostEnding(code);
    };
    FMultipart->OnTimeOut = [this] { PostEnding(kDownloadTimedOut); };
}

void TDownloader::EndAttempt() {
    if (FMultipart)
        FMultipart->Abort();
    CloseFileStream();
    // A time-out that is already on its way is still reported.
    if (FEnding != kDownloadTimedOut || FState != TState::Idle)
        FEnding.reset();
}

TDownloader::TVerdict TDownloader::OpenTarget(bool keep) {
    if (keep && FileExists(FFileName)) {
        SetFileAttributesW(FFileName.c_str(), FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_ARCHIVE);
        FFile = TryToOpen(FFileName, TFileMode::ReadWrite);
        if (!FFile)
            return JudgeLockedTarget();
    } else {
        DeleteFileW(StateFileNameOf(FFileName).c_str());
        FFile = CreateEmpty(FFileName);
        if (!FFile)
            return CannotWrite;
    }
    FMultipart->SetFileStream(FFile.get());
    return std::nullopt;
}

// The file may be complete, and locked because it is running.
TDownloadCode TDownloader::JudgeLockedTarget() {
    auto held = Settings.HoldFile ? TryToOpen(FFileName, TFileMode::Read) : nullptr;
    if ((Settings.HoldFile && !held) || Settings.MD5.empty() ||
        !SameText(MD5FileHex(FFileName, TReadErrors::Report), Settings.MD5))
        return CannotWrite;
    FHeldFile = std::move(held);
    return Complete;
}

void TDownloader::CloseFileStream() {
    if (FMultipart)
        FMultipart->SetFileStream(nullptr);
    FFile.reset();
}

// The next attempt replaces the segmented downloader, which must not happen inside one of its events.
void TDownloader::PostEnding(int code) {
    FEnding = code;
    PostMessageW(FWindow.Handle(), WM_USER, 0, 0);
}

void TDownloader::HandleEnding() {
    if (!FEnding || FState == TState::Paused)
        return;
    const int code = *std::exchange(FEnding, std::nullopt);
    if (code == kDownloadTimedOut)
        Conclude([&] { return FState == TState::Idle ? TimedOut : ReDownload(TimedOut); }, TimedOut);
    else
        Conclude([&] { return OnHttpRequestDone(code); }, Interrupted);
}

TDownloader::TVerdict TDownloader::OnHttpRequestDone(int code) {
    CloseFileStream();
    if (code == kDownloadComplete)
        return CheckFinishedFile();
    if (code != kDownloadRangesIgnored)
        return RetryAfterFailure();
    Settings.PartCount = 1;
    return DownloadAfresh();
}

TDownloader::TVerdict TDownloader::CheckFinishedFile() {
    const bool verify = Settings.CheckMD5 && !Settings.MD5.empty();
    auto file = verify || Settings.HoldFile ? std::make_unique<TFileStream>(FFileName, TFileMode::Read) : nullptr;
    if (verify && !SameText(GetStreamMD5(*file), Settings.MD5)) {
        file.reset();
        return DownloadAfresh();
    }
    if (Settings.HoldFile)
        FHeldFile = std::move(file);
    return Settings.CheckMD5 && !verify ? Unverified : Complete;
}

TDownloader::TVerdict TDownloader::RetryAfterFailure() {
    if (FReDownCount < Settings.MaxReDownCount || Settings.Proxy.Type != TProxyType::ptNone)
        return ReDownload(Failed);

    // Even when it is not tried now, the system's proxy is the way of every later download.
    ++FReDownCount;
    Settings.Proxy.Type = TProxyType::ptWindowsIE;
    if (FMultipart->Progress().PercentDone < kPercentOfNoContact && GetIEProxyHostPort(kProxyProtocol))
        return StartAttempt();
    return Failed;
}

TDownloader::TVerdict TDownloader::DownloadAfresh() {
    if (FReDownCount < Settings.MaxReDownCount) {
        EndAttempt();
        DeleteFileW(StateFileNameOf(FFileName).c_str()); // without which the target is emptied
    }
    return ReDownload(CheckFailed);
}

TDownloader::TVerdict TDownloader::ReDownload(TDownloadCode whenNoneIsLeft) {
    if (FReDownCount >= Settings.MaxReDownCount)
        return whenNoneIsLeft;
    ++FReDownCount;
    return StartAttempt();
}

} // namespace vexo
