#pragma once

#include "base/win32.h"

#include <string>

namespace vexo {

struct TShellOpenOptions {
    int Show = SW_SHOWNORMAL;
    HWND Owner = nullptr;
    std::wstring Folder{};
    std::wstring Parameters{};
    std::wstring Verb = L"open";
};

// Opens a file or web address, with Internet Explorer when the shell fails or a security suite is in the way, and with
// the rights of the user at the desktop (desktop_shell.h). True when it has opened, as far as the shell can tell.
bool ShellExecuteOpen(const std::wstring& fileOrAddress, const TShellOpenOptions& options = {});

// Whether one of the suites is installed that, on Windows 10, keep an installer from starting the default browser.
bool IsSecuritySuiteInstalled();

std::wstring GetIEPath();

} // namespace vexo
