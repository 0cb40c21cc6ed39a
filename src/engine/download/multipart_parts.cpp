// The parts of a segmented download. A part writes only what the server has shown to be the next bytes of its range.

#include "engine/download/multipart_downloader.h"

#include "base/format.h"

namespace vexo {
namespace {

constexpr UINT kRestartMilliseconds = 200;

bool IsRestOfPart(const THttpResponse& response, const TPartState& part, std::int64_t contentLength) {
    const TByteRange rest{part.NextOffset(), part.StartOffset + part.ByteCount - 1};
    const auto& sent = response.ContentRange;
    return response.Status == kHttpPartialContent && sent && sent->Range == rest &&
           sent->Total.value_or(contentLength) == contentLength;
}

bool IsWholeFile(const THttpResponse& response, std::int64_t contentLength) {
    return response.Status == kHttpOk && response.ContentLength.value_or(contentLength) == contentLength;
}

} // namespace

void TMultipartHttpDownloader::StartParts(int codeWhenComplete, std::wstring_view reason) {
    FPhase = TPhase::Running;
    StartClock();
    for (const TPartState& part : FState.Parts)
        OnProgressAddSegment(part.StartOffset, part.EndOffset - part.StartOffset, part.NextOffset());
    if (CheckAllDone(codeWhenComplete, reason))
        return;

    for (std::size_t i = FConnections.size(); i < FState.Parts.size(); ++i) {
        THttpClient& client = FConnections.emplace_back().Client;
        client.OnHeaderEnd = [this, i](const THttpResponse& response) { PartHeaderEnd(i, response); };
        client.OnDocData = [this, i](TByteView data) { PartDocData(i, data); };
        client.OnRequestDone = [this, i](const THttpResult& result) { PartRequestDone(i, result); };
    }
    for (std::size_t i = 0; i < FState.Parts.size(); ++i) {
        FConnections[i].Restarted = false;
        if (!FState.Parts[i].Done())
            SendPart(i);
    }
    ShowStats(0, {});
}

void TMultipartHttpDownloader::SendPart(std::size_t index) {
    const TPartState& part = FState.Parts[index];
    THttpRequest request = RequestFor(part.URL);
    if (!FLengthGuessed)
        request.Range = {part.NextOffset(), part.EndOffset};
    FConnections[index].Client.Send(std::move(request));
}

void TMultipartHttpDownloader::PartHeaderEnd(std::size_t index, const THttpResponse& response) {
    TPartState& part = FState.Parts[index];
    TConnection& connection = FConnections[index];
    if (!IsRestOfPart(response, part, ContentLength())) {
        if (FLengthGuessed ? response.Status != kHttpOk : !IsWholeFile(response, ContentLength())) {
            RestartPart(index, response.Status);
            return;
        }
        // A lone part can use the whole file. Were it to go back after every cut, though, it might never end.
        if (FState.Parts.size() > 1 || (connection.Restarted && part.DataCount > 0)) {
            Finish(kDownloadRangesIgnored, L"The server ignores ranges");
            return;
        }
        part.DataCount = 0;
        connection.Unproven = FLengthGuessed || !response.ContentLength;
    }
    part.URL = response.Url;
    FSecure = FSecure && response.Secure;
}

void TMultipartHttpDownloader::PartDocData(std::size_t index, TByteView data) {
    TPartState& part = FState.Parts[index];
    if (!FLengthGuessed && std::ssize(data) > part.Missing())
        data = data.first(static_cast<std::size_t>(part.Missing()));
    const bool written = FFileStream && Guarded([&] {
                             FFileStream->SetPosition(part.NextOffset());
                             FFileStream->Write(data);
                         });
    if (!written) {
        Finish(kDownloadWriteFailed, L"Download failed");
        return;
    }

    part.DataCount += std::ssize(data);
    OnProgressSetPosition(index, part.NextOffset());
    if (part.Done() && !FLengthGuessed) {
        FConnections[index].Unproven = false;
        FConnections[index].Client.Abort();
        CheckAllDone(kDownloadComplete, L"OK");
    }
}

// A part of known length is done with its last byte, so its request ends here only when it fell short.
void TMultipartHttpDownloader::PartRequestDone(std::size_t index, const THttpResult& result) {
    TPartState& part = FState.Parts[index];
    const bool unproven = std::exchange(FConnections[index].Unproven, false);
    if (FLengthGuessed && result.Error == THttpError::None) {
        FState.ContentLength = part.ByteCount = part.DataCount;
        if (Guarded([&] { MatchStream(); }))
            CheckAllDone(kDownloadComplete, L"OK");
        return;
    }
    if (unproven) {
        // Its bytes may have been an error page, and fetching them again and again would look like progress.
        part.DataCount = 0;
        Finish(static_cast<int>(THttpError::Network), L"Download failed");
    } else if (result.Error != THttpError::None) {
        RestartPart(index, static_cast<int>(result.Error));
    }
}

void TMultipartHttpDownloader::RestartPart(std::size_t index, int cause) {
    Note(Format(L"Restarting %d", index), cause);
    FConnections[index].Client.Abort();
    FConnections[index].Restarted = true;
    FState.Parts[index].URL = Settings.URL;
    OnProgressSetPosition(index, FState.Parts[index].StartOffset);
    SetTimer(FWindow.Handle(), kFirstRestartTimer + index, kRestartMilliseconds, nullptr);
}

bool TMultipartHttpDownloader::CheckAllDone(int code, std::wstring_view reason) {
    if (!FState.Done())
        return false;
    Halt(TPhase::Ended);
    ShowStats(FState.DownloadedSize(), TClock::now() - FStartTime);
    OnRequestDone(code, reason);
    return true;
}

} // namespace vexo
