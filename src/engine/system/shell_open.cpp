#include "engine/system/shell_open.h"

#include "base/files.h"
#include "base/path.h"
#include "engine/system/folders.h"
#include "engine/system/registry.h"
#include "engine/system/windows_info.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <array>

namespace vexo {

INT_PTR ShellExecuteOpen(const std::wstring& fileOrAddress, const TShellOpenOptions& options) {
    const auto orNull = [](const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); };
    const auto execute = [&](const std::wstring& file, const std::wstring& parameters) {
        return reinterpret_cast<INT_PTR>(ShellExecuteW(options.Owner, orNull(options.Verb), file.c_str(),
                                                       orNull(parameters), orNull(options.Folder), options.Show));
    };

    if (!IsSecuritySuiteInstalled()) {
        constexpr INT_PTR kLastErrorCode = 32;
        // A browser that was slow to answer over DDE has started all the same.
        const INT_PTR result = execute(fileOrAddress, options.Parameters);
        if (result > kLastErrorCode || result == SE_ERR_DDEFAIL)
            return result;
    }
    // By full path: the shell would look for a bare name in the current folder first, where anything may lie.
    return execute(GetIEPath(), fileOrAddress);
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
