#pragma once

#include "base/win32.h"

#include <string_view>

namespace vexo {

// Loads a DLL from Windows' system folder, never from the program's folder or the current one. It stays loaded for the
// life of the process. Null when Windows has no such DLL.
HMODULE LoadSystemLibrary(std::wstring_view fileName);

// An entry point that older versions of Windows lack: FindEntryPoint<decltype(SetProcessDPIAware)>(user32, "...").
// Null when the module is null or has no such entry.
template <typename TFunction>
TFunction* FindEntryPoint(HMODULE module, const char* name) {
    return module ? reinterpret_cast<TFunction*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Takes the program's folder and the current folder out of the DLL search, as far as this Windows can. The installer
// runs elevated from a downloads folder, where anything may lie beside it.
void RestrictLibrarySearch();

} // namespace vexo
