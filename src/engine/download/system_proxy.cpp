#include "engine/download/system_proxy.h"

#include "base/win32.h"

#include "base/encoding.h"
#include "base/text.h"

#include <wininet.h>

#include <array>

namespace vexo {

std::optional<std::wstring> GetIEProxy() {
    struct {
        INTERNET_PROXY_INFO Info;
        std::array<char, 4096> Texts;
    } answer{};
    DWORD size = sizeof(answer);
    // Windows answers this query in ANSI even when the wide function asks.
    if (!InternetQueryOptionA(nullptr, INTERNET_OPTION_PROXY, &answer, &size) ||
        answer.Info.dwAccessType != INTERNET_OPEN_TYPE_PROXY || !answer.Info.lpszProxy)
        return std::nullopt;
    return FromAnsi(reinterpret_cast<const char*>(answer.Info.lpszProxy));
}

std::optional<TProxyAddress> FindProxy(std::wstring_view list, std::wstring_view protocol) {
    constexpr std::size_t kNone = std::wstring_view::npos;
    constexpr std::wstring_view kSchemeEnd = L"://";
    const std::wstring label = std::wstring(protocol) + L"=";
    if (const std::size_t at = FindText(list, label); at != kNone)
        list.remove_prefix(at + label.size());
    std::wstring_view entry = list.substr(0, list.find_first_of(L"; "));
    if (Contains(entry, L"="))
        return std::nullopt; // the proxy of another protocol
    if (const std::size_t at = entry.find(kSchemeEnd); at != kNone)
        entry.remove_prefix(at + kSchemeEnd.size());

    const std::size_t colon = entry.rfind(L':');
    if (colon == kNone)
        return std::nullopt;
    return TProxyAddress{std::wstring(entry.substr(0, colon)), std::wstring(entry.substr(colon + 1))};
}

std::optional<TProxyAddress> GetIEProxyHostPort(std::wstring_view protocol) {
    return FindProxy(GetIEProxy().value_or(L""), protocol);
}

} // namespace vexo
