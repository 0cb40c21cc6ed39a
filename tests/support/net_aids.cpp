/*
 * Steers the test server through JSON commands sent over HTTP. The methods that talk to it all go
 * through Call, which posts the arguments, waits for the reply and throws on failure; Put and
 * Requests then parse what comes back. The server keeps the state, so an object of this class
 * holds none.
 */
#include "support/net_aids.h"

#include "base/base64.h"
#include "base/encoding.h"
#include "base/exception.h"
#include "base/format.h"
#include "net/http_client.h"
#include "net/tls_libraries.h"
#include "support/base_aids.h"

#include <nlohmann/json.hpp>

namespace vexo {

using nlohmann::json;

void UseTls() {
    SetTlsLibraryFolder(MakeScratchFolder());
    if (!LoadTlsLibraries())
        throw Exception(L"Cannot load the TLS libraries");
}

TLocalServer::TLocalServer() {
    // This has to come first, as Call already makes an HTTP request.
    UseTls();
    Call("reset");
}

std::wstring TLocalServer::Url(std::string_view host, std::string_view path) {
    return Format(L"https://%s.vexo.localhost:8443%s", FromUtf8(host), FromUtf8(path));
}

std::wstring TLocalServer::PlainUrl(std::string_view host, std::string_view path) {
    return Format(L"http://%s.vexo.localhost:8080%s", FromUtf8(host), FromUtf8(path));
}

std::wstring TLocalServer::Put(std::string_view host, std::string_view path, TByteView content) const {
    // Base64 needs no escaping, which would take the JSON library long.
    std::string arguments = json{{"host", host}, {"path", path}}.dump();
    // Position 1 is just behind the opening brace, so {"host":"a"} becomes {"data": "...",
    // "host":"a"}. The comma at the end of the piece is right because host and path always follow.
    arguments.insert(1, R"("data": ")" + EncodeBase64(content) + R"(", )");
    // The reply is a JSON string, and parsing it takes off the quotes.
    return FromUtf8(json::parse(Call("put", arguments)).get<std::string>());
}

void TLocalServer::Fault(std::string_view json) const {
    Call("fault", json);
}

void TLocalServer::ClearFaults() const {
    Call("clear_faults");
}

std::vector<TServedRequest> TLocalServer::Requests(std::string_view host, std::string_view path) const {
    std::vector<TServedRequest> requests;
    for (const json& it : json::parse(Call("requests", json{{"host", host}, {"path", path}}.dump()))) {
        // The values are assigned by position, so their order has to follow the fields of
        // TServedRequest, and every key has to be in the reply.
        requests.push_back({it["method"], it["host"], it["path"], it["query"], it["version"], it["headers"], it["body"],
                            it["via"], it["status"], it["sent"]});
    }
    return requests;
}

std::string TLocalServer::Call(std::string_view command, std::string_view json) const {
    TMemoryStream reply;
    const std::wstring url = L"http://127.0.0.1:8090/" + FromUtf8(command);
    const THttpResult result = Fetch({.Url = url, .Body = ToBytes(AsBytes(json)), .TimeOut = kPatience}, reply);
    // The message carries both the client's error text and the server's reason.
    if (!result.Succeeded())
        throw Exception(Format(L"%s failed: %s%s", url, result.ErrorText, result.Response.Reason));
    return std::string(AsChars(reply.Bytes()));
}

} // namespace vexo
