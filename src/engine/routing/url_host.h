#pragma once

// The host part of web addresses, as text.

#include <string>
#include <string_view>

namespace vexo {

// Without the port; empty for an address that has no host.
std::wstring GetUrlHost(std::wstring_view url);

// A name or an IP address, with an optional port and nothing else.
bool IsHostText(std::wstring_view text);

// Puts a host text in the place of the address's host, and of its port too when the text has one.
std::wstring ReplaceUrlHost(std::wstring_view url, std::wstring_view hostText);

} // namespace vexo
