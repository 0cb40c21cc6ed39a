#pragma once

#include "base/handle.h"
#include "net/http_message.h"

#include <curl/curl.h>

namespace vexo {

// Starts libcurl for the process on the first thread that gets here, while any other waits. The TLS libraries must be
// loaded.
CURLcode StartCurl();

// A libcurl handle that is set up for one request, which must outlive it. The transfer that runs the request owns it,
// on the request's worker thread.
class TCurlRequest {
public:
    // The TLS libraries must be loaded. Every failure is an Exception.
    explicit TCurlRequest(const THttpRequest& request);

    CURL* Handle() const { return FCurl.Get(); }

    void Set(CURLoption option, auto value) { Check(curl_easy_setopt(Handle(), option, value)); }

private:
    static void Check(CURLcode code);
    void SetText(CURLoption option, std::wstring_view text);
    void SetAddress(const std::wstring& url);
    void SetMessage(const THttpRequest& request);
    void SetRoute(const THttpRoute& route);

    TUniqueHandle<curl_slist*, curl_slist_free_all> FHeaders;
    TUniqueHandle<CURL*, curl_easy_cleanup> FCurl;
};

} // namespace vexo
