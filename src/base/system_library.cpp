#include "base/system_library.h"

#include <array>
#include <string>

namespace vexo {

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
}

} // namespace vexo
