#pragma once

// What goes into an HTTP exchange and what comes out of it, as plain values.

#include "base/bytes.h"
#include "base/text.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpPartialContent = 206;
inline constexpr int kHttpFirstError = 400;
inline constexpr int kHttpProxyAuthenticationRequired = 407;
inline constexpr int kHttpUpgradeRequired = 426;

enum class THttpVersion { Http10, Http11 };

// NTLM without a user name logs on as the current Windows user.
enum class THttpAuthType { httpAuthNone, httpAuthBasic, httpAuthNtlm, httpAuthDigest };

// The way to a server: whom to log on as and which proxy to go through. By default nobody and none.
struct THttpRoute {
    std::wstring Username;
    std::wstring Password;
    THttpAuthType ServerAuth = THttpAuthType::httpAuthNone;

    std::wstring Proxy;
    std::wstring ProxyPort;
    std::wstring ProxyUsername;
    std::wstring ProxyPassword;
    THttpAuthType ProxyAuth = THttpAuthType::httpAuthNone;

    std::wstring SocksServer;
    std::wstring SocksPort;
    std::wstring SocksLevel; // "4", "4A" or else 5
};

// Both offsets belong to the range.
struct TByteRange {
    std::int64_t First = 0;
    std::int64_t Last = 0;

    bool operator==(const TByteRange&) const = default;
};

struct THttpRequest {
    std::wstring Url;
    // With a body the request is a POST, by default of a form.
    std::optional<TBytes> Body;
    // Lines like "Accept: text/plain".
    TTexts Headers;
    std::optional<TByteRange> Range;
    THttpVersion Version = THttpVersion::Http11;
    THttpRoute Route;
    // For the whole exchange.
    std::optional<std::chrono::milliseconds> TimeOut;
    // Lets the server compress the reply, which then arrives unpacked.
    bool AcceptCompressed = false;
    // Hangs up after the reply's header.
    bool SkipBody = false;
};

struct TContentRange {
    TByteRange Range;
    std::optional<std::int64_t> Total;

    bool operator==(const TContentRange&) const = default;
};

// The header of the last reply, after all redirects.
struct THttpResponse {
    int Status = 0;
    std::wstring Reason;
    std::wstring Url;
    std::optional<std::int64_t> ContentLength;
    std::optional<TContentRange> ContentRange;
    bool AcceptsRanges = false;
    // Every hop was HTTPS with a verified certificate.
    bool Secure = false;
};

// All values lie below 100, so that they cannot be taken for a status.
enum class THttpError { None, Aborted, TimedOut, Untrusted, NoTlsLibraries, Network };

struct THttpResult {
    THttpError Error = THttpError::None;
    std::wstring ErrorText;
    // Its status is 0 when no header came.
    THttpResponse Response;

    // The whole reply came, and it is no error page.
    bool Succeeded() const { return Error == THttpError::None && Response.Status < kHttpFirstError; }
};

bool IsHttpsUrl(std::wstring_view url);

// Reads "bytes 0-99/1000" and "bytes 0-99/*".
std::optional<TContentRange> ParseContentRange(std::wstring_view text);

} // namespace vexo
