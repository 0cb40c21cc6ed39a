#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// Makes OpenSSL, and with it HTTP and AES, usable in this test program.
void UseTls();

struct TServedRequest {
    std::string Method;
    std::string Host;
    std::string Path;
    std::string Query;
    std::string Version;
    std::map<std::string, std::string> Headers; // by lower-case name
    std::string Body;
    std::string Via; // "https", "http" or "proxy"
    int Status = 0;
    std::int64_t Sent = 0;
};

// The remote control of tools/server, which runs in the test's sandbox. Making one resets the server and calls UseTls.
// A host is given by its first name, like "update". Messages are handled during every call.
class TLocalServer {
public:
    static constexpr const wchar_t* kProxyHost = L"127.0.0.1";
    static constexpr const wchar_t* kProxyPort = L"8128";
    static constexpr const wchar_t* kRefusingUrl = L"https://127.0.0.1:9/";

    TLocalServer();

    static std::wstring Url(std::string_view host, std::string_view path);
    static std::wstring PlainUrl(std::string_view host, std::string_view path);

    // Serves the bytes, with ranges, and gives their MD5 as the server computes it. Host and path may be patterns.
    std::wstring Put(std::string_view host, std::string_view path, TByteView content) const;
    // Takes the fields of tools/server/faults.py: R"({"host": "update", "status": 503, "times": 2})".
    void Fault(std::string_view json) const;
    void ClearFaults() const;
    // Oldest first.
    std::vector<TServedRequest> Requests(std::string_view host = "*", std::string_view path = "*") const;

    // Any command of the site or of a service, from JSON to JSON. Throws when the server refuses it.
    std::string Call(std::string_view command, std::string_view json = "{}") const;
};

} // namespace vexo
