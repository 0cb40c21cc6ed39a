#pragma once

// The arguments that tell the maker's downloader what the user accepted.

#include <string>
#include <string_view>

namespace vexo {

// By which hosts the package came, so that the downloader can go the same way.
struct TPackageRoute {
    std::wstring FirstHost;
    // Empty when the first host served.
    std::wstring BackupHost;
};

// Whether a value stays one argument when it is put in double quotes.
bool CanBeQuoted(std::wstring_view value);
// The same, and it cannot be taken for a switch.
bool IsInstallSection(std::wstring_view value);

// A blank, and the value in double quotes.
std::wstring QuotedArgument(std::wstring_view value);
std::wstring BuildDownloaderArgs(const std::wstring& configurationUrl, const TPackageRoute& route);

} // namespace vexo
