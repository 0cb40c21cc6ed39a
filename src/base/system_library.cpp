#include "base/system_library.h"

#include <algorithm>
#include <array>
#include <string>

namespace vexo {
namespace {

// Windows' own DLLs load these by their bare names, and get the copy that is in the process already if there is one.
constexpr std::array kAskedForByName{L"apphelp.dll", L"cryptbase.dll", L"cryptsp.dll", L"dwmapi.dll",  L"ntmarta.dll",
                                     L"profapi.dll", L"propsys.dll",   L"sspicli.dll", L"userenv.dll", L"uxtheme.dll"};

} // namespace

HMODULE LoadSystemLibrary(std::wstring_view fileName) {
    std::array<wchar_t, MAX_PATH> folder{};
    const UINT length = GetSystemDirectoryW(folder.data(), folder.size());
    if (length == 0 || length >= folder.size())
        return nullptr;
    const std::wstring path = std::wstring(folder.data(), length).append(L"\\").append(fileName);
    // The altered search path makes the DLL's own imports come from its folder too.
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void RestrictLibrarySearch() {
    SetDllDirectoryW(L"");

    // Windows 7 has this only with the update KB2533623.
    constexpr DWORD kSearchSystem32 = 0x800;
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (auto* setDefaultDllDirectories = FindEntryPoint<BOOL WINAPI(DWORD)>(kernel, "SetDefaultDllDirectories"))
        setDefaultDllDirectories(kSearchSystem32);
    else
        std::ranges::for_each(kAskedForByName, LoadSystemLibrary);
}

} // namespace vexo
