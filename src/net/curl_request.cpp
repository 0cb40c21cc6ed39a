#include "net/curl_request.h"

#include "base/encoding.h"
#include "base/exception.h"
#include "base/format.h"
#include "net/certificate_trust.h"

namespace vexo {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferSize = 128 * 1024;

CURLcode OnTlsContext(CURL* /*curl*/, void* context, void* /*data*/) noexcept {
    TrustWindowsRoots(*static_cast<SSL_CTX*>(context));
    return CURLE_OK;
}

unsigned long AuthMask(THttpAuthType type) {
    switch (type) {
    case THttpAuthType::httpAuthBasic: return CURLAUTH_BASIC;
    case THttpAuthType::httpAuthNtlm: return CURLAUTH_NTLM | CURLAUTH_ONLY; // once the peer asks for it
    case THttpAuthType::httpAuthDigest: return CURLAUTH_DIGEST;
    default: return CURLAUTH_ANY; // whatever the peer asks for
    }
}

bool LogsOn(const std::wstring& username, THttpAuthType type) {
    return !username.empty() || type == THttpAuthType::httpAuthNtlm;
}

std::wstring ProxyUrl(std::wstring_view scheme, const std::wstring& host, const std::wstring& port) {
    return host.empty() ? L"" : Format(L"%s://%s%s%s", scheme, host, port.empty() ? L"" : L":", port);
}

std::wstring_view SocksScheme(std::wstring_view level) {
    if (level == L"4")
        return L"socks4";
    return SameText(level, L"4A") ? L"socks4a" : L"socks5h";
}

} // namespace

CURLcode StartCurl() {
    static const CURLcode started = [] {
        // Or libcurl would write the keys of every connection, as administrator, into a file that the environment
        // names.
        SetEnvironmentVariableW(L"SSLKEYLOGFILE", nullptr);
        return curl_global_init(CURL_GLOBAL_DEFAULT);
    }();
    return started;
}

TCurlRequest::TCurlRequest(const THttpRequest& request) {
    Check(StartCurl());
    FCurl.Reset(curl_easy_init());
    if (!FCurl)
        Check(CURLE_FAILED_INIT);

    Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    SetAddress(request.Url);
    SetMessage(request);
    SetRoute(request.Route);
}

void TCurlRequest::Check(CURLcode code) {
    if (code != CURLE_OK)
        throw Exception(FromUtf8(curl_easy_strerror(code)));
}

void TCurlRequest::SetText(CURLoption option, std::wstring_view text) {
    Set(option, ToUtf8(text).c_str());
}

void TCurlRequest::SetAddress(const std::wstring& url) {
    SetText(CURLOPT_URL, ReplaceAll(url, L" ", L"%20"));
    Set(CURLOPT_PROTOCOLS_STR, IsHttpsUrl(url) ? "https" : "http,https"); // holds for the redirects too
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_CTX_FUNCTION, OnTlsContext);
}

void TCurlRequest::SetMessage(const THttpRequest& request) {
    Set(CURLOPT_HTTP_VERSION,
        static_cast<long>(request.Version == THttpVersion::Http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1));
    Set(CURLOPT_USERAGENT, "VexoInstaller");
    for (const std::wstring& header : request.Headers) {
        // Appending keeps the head of the list, so only the first line gives us something to own.
        curl_slist* head = curl_slist_append(FHeaders.Get(), ToUtf8(header).c_str());
        if (!FHeaders)
            FHeaders.Reset(head);
    }
    Set(CURLOPT_HTTPHEADER, FHeaders.Get());
    if (request.AcceptCompressed)
        Set(CURLOPT_ACCEPT_ENCODING, "");
    if (request.Range)
        SetText(CURLOPT_RANGE, Format(L"%d-%d", request.Range->First, request.Range->Last));
    if (request.Body) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{std::ssize(*request.Body)});
        // Given no address at all, libcurl would read the body from the standard input.
        Set(CURLOPT_POSTFIELDS, request.Body->empty() ? "" : AsChars(*request.Body).data());
    }
}

void TCurlRequest::SetRoute(const THttpRoute& route) {
    if (LogsOn(route.Username, route.ServerAuth)) {
        Set(CURLOPT_HTTPAUTH, AuthMask(route.ServerAuth));
        SetText(CURLOPT_USERNAME, route.Username);
        SetText(CURLOPT_PASSWORD, route.Password);
    }

    // Even when they are empty these two must be set, or libcurl would ask the environment.
    const std::wstring socks = ProxyUrl(SocksScheme(route.SocksLevel), route.SocksServer, route.SocksPort);
    SetText(CURLOPT_PROXY, route.Proxy.empty() ? socks : ProxyUrl(L"http", route.Proxy, route.ProxyPort));
    Set(CURLOPT_NOPROXY, "");
    if (route.Proxy.empty())
        return;

    if (!socks.empty())
        SetText(CURLOPT_PRE_PROXY, socks);
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (LogsOn(route.ProxyUsername, route.ProxyAuth)) {
        Set(CURLOPT_PROXYAUTH, AuthMask(route.ProxyAuth));
        SetText(CURLOPT_PROXYUSERNAME, route.ProxyUsername);
        SetText(CURLOPT_PROXYPASSWORD, route.ProxyPassword);
    }
}

} // namespace vexo
