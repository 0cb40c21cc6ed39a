#include "imaging/patching/import_patch.h"

#include "base/text.h"
#include "imaging/patching/code_memory.h"

#include <algorithm>

namespace vexo {
namespace {

// A loaded module. Nothing in it is trusted to be readable.
class TModuleImage {
public:
    explicit TModuleImage(HMODULE module) : FBase(reinterpret_cast<std::uintptr_t>(module)) {}

    // The element of a table at a relative address; null when it cannot be read.
    template <typename T>
    T* At(std::uintptr_t table, std::size_t index = 0) {
        auto* element = reinterpret_cast<T*>(FBase + table + index * sizeof(T));
        return IsBadMemRange(element, sizeof(T), FRegion) ? nullptr : element;
    }

    bool NameIs(std::uintptr_t name, std::string_view wanted) {
        for (std::size_t i = 0; i <= wanted.size(); ++i) {
            const char* c = At<const char>(name, i);
            if (!c || UpCase(*c) != (i < wanted.size() ? UpCase(wanted[i]) : 0))
                return false;
        }
        return true;
    }

    // 0 without one.
    DWORD ImportDirectory() {
        const auto* dos = At<IMAGE_DOS_HEADER>(0);
        const auto* headers = dos ? At<IMAGE_NT_HEADERS>(dos->e_lfanew) : nullptr;
        if (!headers || headers->Signature != IMAGE_NT_SIGNATURE)
            return 0;
        return headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    }

    std::vector<IMAGE_IMPORT_DESCRIPTOR> ImportsFrom(std::string_view dllName) {
        std::vector<IMAGE_IMPORT_DESCRIPTOR> found;
        const DWORD directory = ImportDirectory();
        for (std::size_t i = 0; directory != 0; ++i) {
            const auto* descriptor = At<IMAGE_IMPORT_DESCRIPTOR>(directory, i);
            if (!descriptor || descriptor->Name == 0)
                break;
            if (NameIs(descriptor->Name, dllName))
                found.push_back(*descriptor);
        }
        return found;
    }

private:
    std::uintptr_t FBase;
    MEMORY_BASIC_INFORMATION FRegion{};
};

HMODULE Resolve(HMODULE module) {
    const auto choice = static_cast<TModuleChoice>(reinterpret_cast<INT_PTR>(module));
    if (!module || choice == TModuleChoice::Program || choice == TModuleChoice::ProgramAndPackages)
        return GetModuleHandleW(nullptr);
    return choice == TModuleChoice::Packages ? nullptr : module;
}

bool Patch(void*& slot, TImportPatch& patch) {
    void* const previous = slot;
    const TByteView address(reinterpret_cast<const std::uint8_t*>(&patch.Replacement), sizeof patch.Replacement);
    if (!WriteProtectedMemory(&slot, address, PAGE_READWRITE))
        return false;
    patch.Previous = previous;
    return true;
}

int PatchImports(TModuleImage& image, const IMAGE_IMPORT_DESCRIPTOR& imports, std::span<TImportPatch> patches) {
    int count = 0;
    for (std::size_t i = 0; imports.OriginalFirstThunk != 0; ++i) {
        const auto* name = image.At<IMAGE_THUNK_DATA>(imports.OriginalFirstThunk, i);
        void** slot = image.At<void*>(imports.FirstThunk, i);
        if (!name || !slot || !*slot)
            break;
        if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
            continue;
        const auto patch = std::ranges::find_if(patches, [&](const TImportPatch& candidate) {
            return candidate.Replacement &&
                   image.NameIs(name->u1.AddressOfData + offsetof(IMAGE_IMPORT_BY_NAME, Name), candidate.Name);
        });
        if (patch != patches.end() && Patch(*slot, *patch))
            ++count;
    }
    return count;
}

} // namespace

int RdApiHook(HMODULE module, std::string_view dllName, std::span<TImportPatch> patches) {
    TModuleImage image(Resolve(module));
    if (image.ImportDirectory() == 0)
        return -1;
    int count = 0;
    for (const IMAGE_IMPORT_DESCRIPTOR& imports : image.ImportsFrom(dllName))
        count += PatchImports(image, imports, patches);
    return count;
}

bool FindDllFromIAT(HMODULE module, std::string_view dllName) {
    return !TModuleImage(Resolve(module)).ImportsFrom(dllName).empty();
}

TPatchedImports::TPatchedImports(std::string_view dllName, std::initializer_list<TImportPatch> patches)
    : FDllName(dllName), FPatches(patches), FCount(RdApiHook(nullptr, dllName, FPatches)) {}

TPatchedImports::~TPatchedImports() {
    for (TImportPatch& patch : FPatches)
        patch.Replacement = patch.Previous;
    RdApiHook(nullptr, FDllName, FPatches);
}

} // namespace vexo
