#include "net/transfer.h"

#include "base/encoding.h"
#include "base/exception.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "net/curl_request.h"
#include "net/tls_libraries.h"

namespace vexo {
namespace {

THttpError ErrorOf(CURLcode code) {
    switch (code) {
    case CURLE_OK: return THttpError::None;
    case CURLE_OPERATION_TIMEDOUT: return THttpError::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION: return THttpError::Untrusted;
    default: return THttpError::Network;
    }
}

void ReadHeaderField(std::wstring_view line, THttpResponse& response) {
    const std::size_t colon = line.find(L':');
    const std::wstring_view name = line.substr(0, colon);
    const std::wstring value = Trim(line.substr(colon + 1));
    if (SameText(name, L"Content-Length"))
        response.ContentLength = ParseInt64(value);
    else if (SameText(name, L"Content-Range"))
        response.ContentRange = ParseContentRange(value);
    else if (SameText(name, L"Accept-Ranges"))
        response.AcceptsRanges = SameText(value, L"bytes");
}

// What follows the version and the status in "HTTP/1.1 404 Not Found".
std::wstring ReasonOf(std::wstring_view statusLine) {
    const std::size_t blank = statusLine.find(L' ', statusLine.find(L' ') + 1);
    return blank == std::wstring_view::npos ? L"" : Trim(statusLine.substr(blank));
}

class TTransfer : TPinned {
public:
    TTransfer(const THttpRequest& request, TReplyQueue& queue) : FRequest(request), FQueue(queue), FCurl(request) {
        FCurl.Set(CURLOPT_HEADERFUNCTION, Receive<&TTransfer::ReceiveHeaderLine>);
        FCurl.Set(CURLOPT_HEADERDATA, this);
        FCurl.Set(CURLOPT_WRITEFUNCTION, Receive<&TTransfer::ReceiveData>);
        FCurl.Set(CURLOPT_WRITEDATA, this);
        FCurl.Set(CURLOPT_XFERINFOFUNCTION, ShouldStop);
        FCurl.Set(CURLOPT_XFERINFODATA, this);
        FCurl.Set(CURLOPT_NOPROGRESS, 0L);
    }

    THttpResult Run() {
        const CURLcode code = curl_easy_perform(FCurl.Handle());
        if (code == CURLE_OK || (FAnnounced && FRequest.SkipBody)) {
            AnnounceHeader();
            return {.Response = FResponse};
        }
        if (!FAnnounced)
            FResponse = {.Status = TunnelRefusal()};
        return {ErrorOf(code), FromUtf8(curl_easy_strerror(code)), FResponse};
    }

private:
    template <void (TTransfer::*Method)(std::string_view)>
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* data) noexcept {
        auto& self = *static_cast<TTransfer*>(data);
        return Guarded([&] { (self.*Method)({bytes, count}); }) && self.WantsMore() ? count : CURL_WRITEFUNC_ERROR;
    }

    static int ShouldStop(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept {
        return static_cast<TTransfer*>(data)->FQueue.Abandoned();
    }

    bool WantsMore() const { return !(FAnnounced && FRequest.SkipBody) && !FQueue.Abandoned(); }

    void ReceiveHeaderLine(std::string_view bytes) {
        if (FAnnounced)
            return; // a trailer
        const std::wstring line = Trim(FromUtf8(bytes));
        if (line.starts_with(L"HTTP/"))
            FResponse = {.Reason = ReasonOf(line)};
        else if (!line.empty())
            ReadHeaderField(line, FResponse);
        else if (Status(CURLINFO_RESPONSE_CODE) / 100 == 2)
            AnnounceHeader(); // After any other status libcurl may yet follow a redirect or log on.
    }

    void ReceiveData(std::string_view bytes) {
        AnnounceHeader();
        if (WantsMore())
            FQueue.PutData(AsBytes(bytes));
    }

    void AnnounceHeader() {
        if (std::exchange(FAnnounced, true))
            return;
        const char* url = "";
        curl_easy_getinfo(FCurl.Handle(), CURLINFO_EFFECTIVE_URL, &url);
        FResponse.Url = FromUtf8(url);
        FResponse.Status = Status(CURLINFO_RESPONSE_CODE);
        FResponse.Secure = IsHttpsUrl(FRequest.Url);
        FQueue.Put(FResponse);
    }

    int Status(CURLINFO which) const {
        long status = 0;
        curl_easy_getinfo(FCurl.Handle(), which, &status);
        return status;
    }

    int TunnelRefusal() const {
        const int status = Status(CURLINFO_HTTP_CONNECTCODE);
        return status >= kHttpFirstError ? status : 0;
    }

    const THttpRequest& FRequest;
    TReplyQueue& FQueue;
    THttpResponse FResponse;
    bool FAnnounced = false;
    TCurlRequest FCurl;
};

} // namespace

void Transfer(const THttpRequest& request, TReplyQueue& queue) {
    // libcurl calls into OpenSSL for plain HTTP too.
    if (!LoadTlsLibraries()) {
        queue.Put(THttpResult{THttpError::NoTlsLibraries, L"The TLS libraries could not be loaded"});
        return;
    }
    try {
        TTransfer transfer(request, queue);
        queue.Put(transfer.Run());
    } catch (const std::exception& error) {
        queue.Put(THttpResult{THttpError::Network, FromUtf8(error.what())});
    }
}

} // namespace vexo
