// The life of a segmented download: its probe, its clock and its end. The parts are in multipart_parts.cpp.

#include "engine/download/multipart_downloader.h"

#include "base/format.h"
#include "base/path.h"

namespace vexo {
namespace {

constexpr UINT kTickMilliseconds = 500;
constexpr std::int64_t kSmallestSplitSize = 1024;

} // namespace

TMultipartHttpDownloader::TMultipartHttpDownloader()
    : FWindow([this](UINT /*timerMessage*/, WPARAM timer, LPARAM) { HandleTimer(timer); }) {
    FProbe.OnRequestDone = [this](const THttpResult& result) { ProbeDone(result); };
}

void TMultipartHttpDownloader::SetStateFileName(std::wstring_view fileName) {
    const bool bare = !fileName.empty() && ExtractFilePath(fileName).empty();
    FStateFileName = (bare ? L".\\" : L"") + std::wstring(fileName);
}

void TMultipartHttpDownloader::Start() {
    if (Settings.PartCount <= 0)
        throw ERangeError(L"PartCount must be positive");
    if (FPhase == TPhase::Idle)
        FSecure = Settings.OldBytesSecure;
    Halt(TPhase::Probing);
    FState = {};
    FHttpVersion = THttpVersion::Http10;
    StartClock();
    SendProbe();
    ShowStats(0, {});
}

void TMultipartHttpDownloader::Pause() {
    RequireStateFile(L"Pause");
    if (!Active())
        return;
    Halt(TPhase::Paused);
    SaveStatus();
    OnRequestDone(kDownloadPaused, L"Transfert paused");
}

void TMultipartHttpDownloader::Abort() {
    const bool wasActive = Active();
    if (FPhase == TPhase::Idle || FPhase == TPhase::Aborted)
        return;
    Halt(TPhase::Aborted);
    SaveStatus();
    if (wasActive)
        OnRequestDone(kDownloadAborted, L"Transfert aborted");
}

void TMultipartHttpDownloader::Resume() {
    RequireStateFile(L"Resume");
    if (Active() || FPhase == TPhase::Ended)
        return;

    // Before the probe has answered, nobody knows whether a state file is of this download.
    const bool probed = FPhase == TPhase::Idle || (!FState.Parts.empty() && !FLengthGuessed);
    auto state = Settings.NoSaveStatus ? FState : LoadResumeState(FStateFileName);
    if (!probed || !state || state->URL.empty()) {
        Start();
        return;
    }
    FState = std::move(*state);
    Settings.URL = FState.URL;
    Settings.ConfigMD5 = FState.ConfigMD5;
    Settings.PartCount = static_cast<int>(FState.Parts.size());
    MatchStream();
    StartParts(kDownloadWasComplete, L"OK");
}

void TMultipartHttpDownloader::SaveStatus() const {
    if (!Settings.NoSaveStatus && !FStateFileName.empty() && !FState.Parts.empty() && !FLengthGuessed)
        SaveResumeState(FStateFileName, FState);
}

void TMultipartHttpDownloader::RequireStateFile(std::wstring_view operation) const {
    if (FStateFileName.empty())
        throw Exception(Format(L"TMultipartHttpDownloader.%s: No file name specified", operation));
}

// Ends every request and timer.
void TMultipartHttpDownloader::Halt(TPhase phase) {
    FPhase = phase;
    FProbe.Abort();
    KillTimer(FWindow.Handle(), kTickTimer);
    for (std::size_t i = 0; i < FConnections.size(); ++i) {
        KillTimer(FWindow.Handle(), kFirstRestartTimer + i);
        FConnections[i].Client.Abort();
        if (std::exchange(FConnections[i].Unproven, false))
            FState.Parts[i].DataCount = 0;
    }
}

void TMultipartHttpDownloader::Finish(int code, std::wstring_view reason) {
    Halt(TPhase::Ended);
    Note(reason, code);
    OnRequestDone(code, reason);
}

void TMultipartHttpDownloader::Note(std::wstring_view text, int code) const {
    Guarded([&] { OnDisplay(text, code); });
}

THttpRequest TMultipartHttpDownloader::RequestFor(const std::wstring& url) const {
    return {.Url = url, .Version = FHttpVersion, .Route = Settings.Route};
}

void TMultipartHttpDownloader::SendProbe() {
    THttpRequest request = RequestFor(Settings.URL);
    request.SkipBody = true;
    FProbe.Send(std::move(request));
}

void TMultipartHttpDownloader::ProbeDone(const THttpResult& result) {
    const THttpResponse& response = result.Response;
    if (AdaptToRefusal(response.Status)) {
        SendProbe();
    } else if (result.Error != THttpError::None) {
        Note(result.ErrorText);
        Finish(static_cast<int>(result.Error), L"Download failed");
    } else if (response.Status != kHttpOk) {
        Finish(response.Status, response.Reason);
    } else if (response.ContentLength.value_or(Settings.DefaultSize) <= 0) {
        Finish(static_cast<int>(THttpError::Aborted), L"Download failed");
    } else if (Guarded([&] { LayOutParts(response); })) {
        StartParts(kDownloadComplete, L"Check the last time download finished");
    } else {
        Finish(kDownloadWriteFailed, L"Download failed");
    }
}

// True when the probe is worth sending again, which is so once for each kind of refusal.
bool TMultipartHttpDownloader::AdaptToRefusal(int status) {
    constexpr auto kBasic = THttpAuthType::httpAuthBasic;
    if (status == kHttpUpgradeRequired)
        return std::exchange(FHttpVersion, THttpVersion::Http11) != THttpVersion::Http11;
    if (status == kHttpProxyAuthenticationRequired)
        return std::exchange(Settings.Route.ProxyAuth, kBasic) != kBasic && !Settings.Route.ProxyUsername.empty();
    return false;
}

void TMultipartHttpDownloader::LayOutParts(const THttpResponse& probe) {
    const std::int64_t length = probe.ContentLength.value_or(Settings.DefaultSize);
    FLengthGuessed = !probe.ContentLength;
    if (!probe.AcceptsRanges || FLengthGuessed || length < kSmallestSplitSize)
        Settings.PartCount = 1;
    Settings.URL = probe.Url;
    FState = {Settings.ConfigMD5, probe.Url, length, SplitIntoParts(length, Settings.PartCount, probe.Url)};

    const auto stored = LoadResumeState(FStateFileName);
    if (stored && stored->ContentLength == length && !FLengthGuessed) {
        // The stored parts may be cut differently; their bytes count only where a part starts at the same place.
        for (TPartState& part : FState.Parts) {
            const auto old = std::ranges::find(stored->Parts, part.StartOffset, &TPartState::StartOffset);
            if (old != stored->Parts.end())
                part.DataCount = std::min(old->DataCount, part.ByteCount);
        }
    } else {
        DeleteFileW(FStateFileName.c_str());
        if (FFileStream->Size() > 0) // cutting even an empty file costs time when it is closed (see CreateEmpty)
            FFileStream->SetSize(0);
    }
    MatchStream();
    FSecure = probe.Secure && (FSecure || FState.DownloadedSize() == 0);
}

// The stream may have been cut or added to since the state was saved.
void TMultipartHttpDownloader::MatchStream() {
    const std::int64_t size = FFileStream->Size();
    if (size > FState.ContentLength)
        FFileStream->SetSize(FState.ContentLength);
    for (TPartState& part : FState.Parts) {
        if (part.NextOffset() > size)
            part.DataCount = 0;
    }
}

void TMultipartHttpDownloader::StartClock() {
    FStartTime = FLastTick = FLastData = TClock::now();
    FLastCount = FState.DownloadedSize();
    SetTimer(FWindow.Handle(), kTickTimer, kTickMilliseconds, nullptr);
}

void TMultipartHttpDownloader::HandleTimer(UINT_PTR timer) {
    if (timer == kTickTimer && Active()) {
        TimerTick();
    } else if (timer != kTickTimer && FPhase == TPhase::Running) {
        KillTimer(FWindow.Handle(), timer);
        SendPart(timer - kFirstRestartTimer);
    }
}

void TMultipartHttpDownloader::TimerTick() {
    const auto now = TClock::now();
    const std::int64_t count = FState.DownloadedSize();
    const std::int64_t newBytes = std::max<std::int64_t>(count - std::exchange(FLastCount, count), 0);
    if (newBytes > 0)
        FLastData = now;
    ShowStats(newBytes, now - std::exchange(FLastTick, now));
    if (!Active() || now - FLastData <= Settings.TimeOut)
        return;

    Note(L"No data came in time");
    if (!OnTimeOut) {
        KillTimer(FWindow.Handle(), kTickTimer);
        return;
    }
    Abort();
    OnTimeOut();
}

void TMultipartHttpDownloader::ShowStats(std::int64_t newBytes, TClock::duration span) {
    using TDays = std::chrono::duration<double, std::chrono::days::period>;
    const double milliseconds = std::chrono::duration<double, std::milli>(span).count();
    const std::int64_t received = FState.DownloadedSize();
    FProgress = {.Received = received,
                 .PercentDone = ContentLength() > 0 ? std::min(100.0 * received / ContentLength(), 100.0) : 0,
                 .Speed = milliseconds > 0 ? 8.0 * newBytes / milliseconds : 0,
                 .ElapsedTime = TDays(TClock::now() - FStartTime).count()};
    OnShowStats(FProgress);
}

} // namespace vexo
