#include "engine/system/shell_open.h"

#include "base/files.h"
#include "base/path.h"
#include "engine/system/desktop_shell.h"
#include "engine/system/folders.h"
#include "engine/system/registry.h"
#include "engine/system/windows_info.h"

#include <shlobj.h>

#include <algorithm>
#include <array>

namespace vexo {

bool ShellExecuteOpen(const std::wstring& fileOrAddress, const TShellOpenOptions& options) {
    const TComPtr<IShellDispatch2> desktop = FindDesktopShell();
    if (!IsSecuritySuiteInstalled() && ShellExecuteAsUser(fileOrAddress, options, desktop.Get()))
        return true;
    TShellOpenOptions browser = options;
    browser.Parameters = fileOrAddress;
    // By full path: the shell would look for a bare name in the current folder first, where anything may lie.
    return ShellExecuteAsUser(GetIEPath(), browser, desktop.Get());
}

bool IsSecuritySuiteInstalled() {
    constexpr TOSVersion kFirstAffected{10, 0, 10586};
    constexpr std::array kSuites{L"360TotalSecurity", L"MPC AdCleaner", L"MPC", L"iSafe"};
    return GetRealOSVersion() >= kFirstAffected && std::ranges::any_of(kSuites, [](const wchar_t* suite) {
               return TRegistry(HKEY_LOCAL_MACHINE).OpenKeyReadOnly(std::wstring(kUninstallKeys) + suite);
           });
}

std::wstring GetIEPath() {
    std::wstring usual =
        WithTrailingBackslash(GetSpecialFolderPath(CSIDL_PROGRAM_FILES)) + L"Internet Explorer\\iexplore.exe";
    if (FileExists(usual))
        return usual;
    const std::wstring registered = ReadRegistryString(
        HKEY_LOCAL_MACHINE, LR"(\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\IEXPLORE.EXE)", L"");
    return registered.empty() ? usual : registered;
}

} // namespace vexo
