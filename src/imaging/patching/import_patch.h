#pragma once

// Import patches: entries of a module's import address table are pointed at functions of our own. They come and go
// while no other thread is running.

#include "base/scope.h"
#include "base/win32.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace vexo {

struct TImportPatch {
    std::string_view Name;
    void* Replacement = nullptr; // Null leaves the import alone.
    void* Previous = nullptr;    // Receives what the entry held.

    // With the import's type given, the compiler checks the replacement: Of<decltype(::SetPixel)>("SetPixel", Mine).
    template <typename TFunction>
    static TImportPatch Of(std::string_view name, TFunction* replacement) {
        return {name, reinterpret_cast<void*>(replacement)};
    }
};

// Besides real handles and null, which is the program itself, RdApiHook takes these. The program has no packages.
enum class TModuleChoice : INT_PTR { Program = 1, Packages = 2, ProgramAndPackages = 3 };

// The number of entries patched, or -1 when the module has no readable import table. Names are compared without case.
int RdApiHook(HMODULE module, std::string_view dllName, std::span<TImportPatch> patches);

bool FindDllFromIAT(HMODULE module, std::string_view dllName);

// Patches of the program's imports from one DLL, for as long as the object lives. The names must live as long.
// A replacement reaches the real routine through an address that was taken before.
class [[nodiscard]] TPatchedImports : TPinned {
public:
    TPatchedImports(std::string_view dllName, std::initializer_list<TImportPatch> patches);
    ~TPatchedImports();

    int Count() const { return FCount; }

private:
    std::string_view FDllName;
    std::vector<TImportPatch> FPatches;
    int FCount;
};

} // namespace vexo
