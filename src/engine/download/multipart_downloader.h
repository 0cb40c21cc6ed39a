#pragma once

#include "base/event.h"
#include "base/exception.h"
#include "base/message_window.h"
#include "base/stream.h"
#include "engine/download/download_progress.h"
#include "engine/download/resume_state.h"
#include "net/http_client.h"

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

namespace vexo {

class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// How a download ends. Any other code is the probe's HTTP status or its THttpError.
inline constexpr int kDownloadComplete = 200;
inline constexpr int kDownloadWasComplete = 0; // found by Resume
inline constexpr int kDownloadPaused = 204;
inline constexpr int kDownloadAborted = 503;
inline constexpr int kDownloadRangesIgnored = -2;
inline constexpr int kDownloadWriteFailed = -3;

struct TMultipartSettings {
    std::wstring URL;
    THttpRoute Route;
    int PartCount = 1;
    std::wstring ConfigMD5;
    // The size to assume when the server names none.
    std::int64_t DefaultSize = 0;
    // How long no data may come.
    std::chrono::milliseconds TimeOut = std::chrono::seconds(30);
    bool NoSaveStatus = false;
    // Whether what the stream holds already is known to have come over verified HTTPS.
    bool OldBytesSecure = false;
};

// One attempt to fetch a file into a stream. A probe learns its size and address; then each part fetches one range and
// writes it at its own offset, and is restarted whenever it fails, until no data has come for the time-out.
//
// TDownloader owns one for each attempt; it owns its HTTP clients, but not the stream. It belongs to the thread that
// made it, whose message loop drives it. It must not be destroyed inside its own events, and only the handlers of
// OnRequestDone, OnTimeOut and OnShowStats may call into it.
class TMultipartHttpDownloader : TPinned {
public:
    TMultipartHttpDownloader();

    void Start();
    // Both take effect at once: when they return the state is saved and the stream no longer in use.
    void Pause();
    void Abort();
    // Goes on from the state file without a probe, or starts anew when there is no usable state.
    void Resume();
    void SaveStatus() const;

    // The stream stays the caller's. It must be set while the download runs.
    void SetFileStream(TStream* stream) { FFileStream = stream; }
    const std::wstring& StateFileName() const { return FStateFileName; }
    void SetStateFileName(std::wstring_view fileName);

    bool PauseFlag() const { return FPhase == TPhase::Paused; }
    bool AbortFlag() const { return FPhase == TPhase::Aborted; }
    std::int64_t ContentLength() const { return FState.ContentLength; }
    const TDownloadProgress& Progress() const { return FProgress; }
    // Whether all that the stream holds is known to have come over verified HTTPS.
    bool Secure() const { return FSecure; }

    // The probe's findings end up here too: the address after redirects, and one part where ranges are of no use.
    TMultipartSettings Settings;

    TEvent<std::wstring_view /*note*/, int /*code*/> OnDisplay;
    TEvent<int /*code*/, std::wstring_view /*reason*/> OnRequestDone;
    TEvent<const TDownloadProgress&> OnShowStats;
    // The download has aborted itself.
    TEvent<> OnTimeOut;
    TEvent<std::int64_t /*startOffset*/, std::int64_t /*span*/, std::int64_t /*initialPosition*/> OnProgressAddSegment;
    TEvent<std::size_t /*index*/, std::int64_t /*position*/> OnProgressSetPosition;

private:
    using TClock = std::chrono::steady_clock;
    enum class TPhase { Idle, Probing, Running, Paused, Aborted, Ended };

    struct TConnection {
        THttpClient Client;
        bool Restarted = false;
        // The reply does not say how long it is, so only its end shows whether it was the file.
        bool Unproven = false;
    };

    static constexpr UINT_PTR kTickTimer = 1;
    // Part i waits for its restart on timer kFirstRestartTimer + i.
    static constexpr UINT_PTR kFirstRestartTimer = 2;

    bool Active() const { return FPhase == TPhase::Probing || FPhase == TPhase::Running; }
    void RequireStateFile(std::wstring_view operation) const;
    void Halt(TPhase phase);
    void Finish(int code, std::wstring_view reason);
    void Note(std::wstring_view text, int code = 0) const;
    THttpRequest RequestFor(const std::wstring& url) const;

    void SendProbe();
    void ProbeDone(const THttpResult& result);
    bool AdaptToRefusal(int status);
    void LayOutParts(const THttpResponse& probe);
    void MatchStream();

    void StartParts(int codeWhenComplete, std::wstring_view reason);
    void SendPart(std::size_t index);
    void PartHeaderEnd(std::size_t index, const THttpResponse& response);
    void PartDocData(std::size_t index, TByteView data);
    void PartRequestDone(std::size_t index, const THttpResult& result);
    void RestartPart(std::size_t index, int cause);
    bool CheckAllDone(int code, std::wstring_view reason);

    void StartClock();
    void HandleTimer(UINT_PTR timer);
    void TimerTick();
    void ShowStats(std::int64_t newBytes, TClock::duration span);

    TPhase FPhase = TPhase::Idle;
    TStream* FFileStream = nullptr;
    std::wstring FStateFileName;
    THttpVersion FHttpVersion = THttpVersion::Http10;
    TResumeState FState;
    // The length is only the default size.
    bool FLengthGuessed = false;
    bool FSecure = false;

    TDownloadProgress FProgress;
    std::int64_t FLastCount = 0;
    TClock::time_point FStartTime;
    TClock::time_point FLastTick;
    TClock::time_point FLastData;

    THttpClient FProbe;
    // One for each part. They are reused and never dropped, so that none is destroyed inside its own event.
    std::deque<TConnection> FConnections;
    TMessageWindow FWindow;
};

} // namespace vexo
