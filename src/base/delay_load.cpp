// Decides where delay-imported DLLs come from. Left alone, the loader would look beside the executable first.

#include "base/win32.h"

#include "base/encoding.h"
#include "base/system_library.h"

#include <delayimp.h>

#include <cstdlib>

namespace {

FARPROC WINAPI OnDelayLoad(unsigned step, PDelayLoadInfo import) noexcept {
    if (step != dliNotePreLoadLibrary)
        return nullptr;

    // The TLS libraries were loaded by full path before their first use; all others are Windows' own.
    const std::wstring name = vexo::FromAnsi(import->szDll);
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(0, name.c_str(), &module))
        module = vexo::LoadSystemLibrary(name);
    if (!module)
        std::abort(); // Returning null would start the very search that this hook is here to prevent.
    return reinterpret_cast<FARPROC>(module);
}

} // namespace

// The runtime looks for this name.
PfnDliHook __pfnDliNotifyHook2 = OnDelayLoad;
