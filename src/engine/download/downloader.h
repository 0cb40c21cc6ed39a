#pragma once

#include "base/event.h"
#include "base/file_stream.h"
#include "base/message_window.h"
#include "engine/download/download_progress.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

class TMultipartHttpDownloader;

enum class TDownloadCode {
    Interrupted = -1,
    Complete = 0, // and verified, when that was asked for
    TimedOut = 1,
    Failed = 2,
    CheckFailed = 4, // the MD5 differs, or the server ignores ranges: the file must not be used
    CannotWrite = 5,
    Unverified = 6, // the check was asked for, but no MD5 given
};

struct TDownloadResult {
    // The server delivered: the code is Complete, CheckFailed or Unverified.
    bool Success = false;
    TDownloadCode Code = TDownloadCode::Interrupted;
    std::wstring FileName;
    int Tag = 0;
};

enum class TProxyType { ptNone, ptWindowsIE };

struct TDownloadProxy {
    TProxyType Type = TProxyType::ptNone;
    std::wstring Host;
    std::wstring Port;
};

struct TDownloadSettings {
    std::wstring URL;
    // With the check but without an MD5, nothing that an earlier run left is built on.
    bool CheckMD5 = false;
    std::wstring MD5;
    // Keeps the finished file closed to writers from before its check on; see TakeHeldFile.
    bool HoldFile = false;
    int PartCount = 4;
    int MaxReDownCount = 3;
    // The size to assume when the server names none.
    std::int64_t DefaultSize = 0;
    // How long no data may come.
    std::chrono::milliseconds TimeOut = std::chrono::seconds(30);
    TDownloadProxy Proxy;
    int Tag = 0;
};

// Downloads a file in parts, resuming what an earlier run left, and checks it. A failure leads to re-downloads and at
// last to one attempt through the system's proxy; each Start ends in one OnResult, unless it is stopped.
//
// Its user owns it, and it owns each attempt's segmented downloader and the open target file. It belongs to the thread
// that made it, whose message loop drives it. An OnResult handler may call Start, an OnProgress handler may not, and
// neither may destroy the downloader.
class TDownloader : TPinned {
public:
    TDownloader();
    ~TDownloader();

    // An empty argument keeps the stored value, and having neither is an Exception. False when the result was already
    // reported.
    bool Start(std::wstring_view fileName = {}, std::wstring_view url = {});
    // Both have saved the resume state and closed the file when they return. Pause does nothing unless a download is
    // running, and Resume nothing unless it is paused.
    void Pause();
    void Stop();
    void Resume();

    const std::wstring& FileName() const { return FFileName; }
    void SetFileName(std::wstring_view fileName);
    // Keeps the resume state off the disk.
    void SetNoSaveStatus(bool noSave);

    // The size of this download or, while that is unknown, the last one that any downloader learnt.
    std::int64_t GetContentLength() const;
    // Whether every byte of the finished file is known to have come over HTTPS with verified certificates. Bytes of an
    // earlier run are not.
    bool CameOverVerifiedHttps() const;
    // With HoldFile, after Complete or Unverified: nobody can change or delete the file while the stream lives.
    std::unique_ptr<TFileStream> TakeHeldFile() { return std::move(FHeldFile); }

    // Read at each attempt. The downloader itself falls back to one part and to the system's proxy, for good.
    TDownloadSettings Settings;

    TEvent<int /*tag*/, const TDownloadProgress&> OnProgress;
    TEvent<const TDownloadResult&> OnResult;

private:
    enum class TState { Idle, Running, Paused };
    // Nothing while the download goes on.
    using TVerdict = std::optional<TDownloadCode>;

    bool Conclude(const std::function<TVerdict()>& step, TDownloadCode onException);
    TVerdict StartAttempt();
    void InitHttp();
    void EndAttempt();
    TVerdict OpenTarget(bool keep);
    TDownloadCode JudgeLockedTarget();
    void CloseFileStream();

    void PostEnding(int code);
    void HandleEnding();
    TVerdict OnHttpRequestDone(int code);
    TVerdict CheckFinishedFile();
    TVerdict RetryAfterFailure();
    TVerdict DownloadAfresh();
    TVerdict ReDownload(TDownloadCode whenNoneIsLeft);

    std::wstring FFileName;
    bool FNoSaveStatus = false;
    int FReDownCount = 0;
    TState FState = TState::Idle;
    // How the attempt ended, on its way through the message loop.
    std::optional<int> FEnding;
    std::unique_ptr<TFileStream> FFile;
    std::unique_ptr<TFileStream> FHeldFile;
    std::unique_ptr<TMultipartHttpDownloader> FMultipart;
    TMessageWindow FWindow;
};

} // namespace vexo
