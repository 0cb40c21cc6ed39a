#include "imaging/patching/code_memory.h"

#include <algorithm>
#include <cstdint>

namespace vexo {

bool IsBadMemRange(const void* address, std::size_t size, MEMORY_BASIC_INFORMATION& region) {
    auto next = reinterpret_cast<std::uintptr_t>(address);
    while (size > 0) {
        if (next - reinterpret_cast<std::uintptr_t>(region.BaseAddress) >= region.RegionSize) {
            MEMORY_BASIC_INFORMATION found{};
            if (VirtualQuery(reinterpret_cast<const void*>(next), &found, sizeof found) == 0 ||
                found.State != MEM_COMMIT || (found.Protect & (PAGE_NOACCESS | PAGE_GUARD)) != 0)
                return true;
            region = found;
        }
        const std::size_t inRegion = std::min<std::size_t>(size, reinterpret_cast<std::uintptr_t>(region.BaseAddress) +
                                                                     region.RegionSize - next);
        next += inRegion;
        size -= inRegion;
    }
    return false;
}

// A plain copy, since WriteProcessMemory on the own process writes nothing under some emulators.
bool WriteProtectedMemory(void* address, TByteView bytes, DWORD protection) {
    DWORD old = 0;
    if (!VirtualProtect(address, bytes.size(), protection, &old))
        return false;
    std::ranges::copy(bytes, static_cast<std::uint8_t*>(address));
    VirtualProtect(address, bytes.size(), old, &old);
    FlushInstructionCache(GetCurrentProcess(), address, bytes.size());
    return true;
}

} // namespace vexo
