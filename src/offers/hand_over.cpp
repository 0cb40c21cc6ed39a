#include "offers/hand_over.h"

#include "base/format.h"

#include <algorithm>

namespace vexo {

bool CanBeQuoted(std::wstring_view value) {
    // A last backslash would escape the closing quote.
    return !value.ends_with(L'\\') && std::ranges::none_of(value, [](wchar_t c) { return c < L' ' || c == L'"'; });
}

bool IsInstallSection(std::wstring_view value) {
    return CanBeQuoted(value) && !value.starts_with(L'/');
}

std::wstring QuotedArgument(std::wstring_view value) {
    return Format(L" \"%s\"", value);
}

std::wstring BuildDownloaderArgs(const std::wstring& configurationUrl, const TPackageRoute& route) {
    if (configurationUrl.empty())
        return {};
    std::wstring arguments = QuotedArgument(L"/Config=" + configurationUrl) + L" ";
    if (!route.BackupHost.empty()) {
        arguments += QuotedArgument(L"/OriginalUrl=" + route.FirstHost);
        arguments += QuotedArgument(L"/BackupUrl=" + route.BackupHost);
    }
    return arguments;
}

} // namespace vexo
