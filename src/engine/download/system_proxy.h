#pragma once

// The proxy of Windows' Internet settings.

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

struct TProxyAddress {
    std::wstring Host;
    std::wstring Port;

    bool operator==(const TProxyAddress&) const = default;
};

// The list as Windows keeps it, "host:port" or "http=host:port;https=...". Nothing unless a proxy is named there.
std::optional<std::wstring> GetIEProxy();

std::optional<TProxyAddress> FindProxy(std::wstring_view list, std::wstring_view protocol);
std::optional<TProxyAddress> GetIEProxyHostPort(std::wstring_view protocol);

} // namespace vexo
