#include "engine/routing/url_host.h"

#include "base/numbers.h"
#include "base/text.h"

#include <algorithm>

namespace vexo {
namespace {

struct THostAndPort {
    std::wstring_view Host;
    std::wstring_view Port; // with its colon
};

THostAndPort SplitPort(std::wstring_view text) {
    // The colons of an IPv6 address stand in brackets.
    const std::size_t from = text.starts_with(L'[') ? text.find(L']') : 0;
    const std::size_t colon = std::min(text.find(L':', from), text.size());
    return {text.substr(0, colon), text.substr(colon)};
}

// A view into the address, of what stands between any user name and the path.
std::wstring_view HostTextOf(std::wstring_view url) {
    constexpr std::wstring_view kSchemeEnd = L"://";
    const std::size_t scheme = url.find(kSchemeEnd);
    if (scheme == std::wstring_view::npos)
        return {};
    url.remove_prefix(scheme + kSchemeEnd.size());
    url = url.substr(0, url.find_first_of(L"/?#"));
    return url.substr(url.rfind(L'@') + 1);
}

bool IsHost(std::wstring_view host) {
    if (host.size() > 2 && host.starts_with(L'[') && host.ends_with(L']')) {
        return std::ranges::all_of(host.substr(1, host.size() - 2),
                                   [](wchar_t c) { return HexDigitValue(c) || c == L':' || c == L'.'; });
    }
    return !host.empty() && std::ranges::all_of(host, [](wchar_t c) {
        return IsLetter(c) || IsDigit(c) || c == L'-' || c == L'.' || c == L'_';
    });
}

bool IsPort(std::wstring_view digits) {
    constexpr int kHighestPort = 65535;
    const int port = ParseInt(digits).value_or(0);
    return std::ranges::all_of(digits, IsDigit) && port > 0 && port <= kHighestPort;
}

} // namespace

std::wstring GetUrlHost(std::wstring_view url) {
    return std::wstring(SplitPort(HostTextOf(url)).Host);
}

bool IsHostText(std::wstring_view text) {
    const auto [host, port] = SplitPort(text);
    return IsHost(host) && (port.empty() || IsPort(port.substr(1)));
}

std::wstring ReplaceUrlHost(std::wstring_view url, std::wstring_view hostText) {
    std::wstring_view old = HostTextOf(url);
    if (SplitPort(hostText).Port.empty())
        old = SplitPort(old).Host;
    std::wstring result(url);
    if (!old.empty())
        result.replace(static_cast<std::size_t>(old.data() - url.data()), old.size(), hostText);
    return result;
}

} // namespace vexo
