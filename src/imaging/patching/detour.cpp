#include "imaging/patching/detour.h"

#include "base/debug.h"
#include "base/format.h"
#include "imaging/patching/code_memory.h"

#include <cstring>

namespace vexo {
namespace {

constexpr std::uint8_t kJump = 0xE9;
constexpr std::uint16_t kJumpThroughPointer = 0x25FF;
constexpr std::size_t kThunkSize = 6;

template <typename T>
T ReadAt(std::uintptr_t address) {
    T value{};
    MEMORY_BASIC_INFORMATION region{};
    if (!IsBadMemRange(reinterpret_cast<const void*>(address), sizeof value, region))
        std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof value);
    return value;
}

bool IsReadableCode(const void* code) {
    MEMORY_BASIC_INFORMATION region{};
    if (!IsBadMemRange(code, kThunkSize, region))
        return true;
    DebugOutput(L"Rd_Hook: BadReadPtr");
    return false;
}

[[noreturn]] void ThrowAlreadyHooked(std::uintptr_t code) {
    DebugOutput(L"Rd_Hook: already hook?");
    const std::uintptr_t destination = code + sizeof(TSavedCode) + ReadAt<std::int32_t>(code + 1);
    throw EAssertionFailed(Format(L"Rd_Hook: already hook? jump=%x, dest=%x, code=%x", kJump, destination,
                                  ReadAt<std::uint32_t>(destination)));
}

} // namespace

void* GetRealCodeAddr(void* routine) {
    const auto code = reinterpret_cast<std::uintptr_t>(routine);
    if (ReadAt<std::uint16_t>(code) != kJumpThroughPointer)
        return routine;
    // 64-bit code counts from the end of the instruction; 32-bit code names the address itself.
    const std::uintptr_t origin = sizeof(void*) == 8 ? code + kThunkSize : 0;
    void* real = ReadAt<void*>(origin + ReadAt<std::int32_t>(code + 2));
    return real ? real : routine;
}

TRdHookRec Rd_Hook(void* target, void* replacement) {
    if (!IsReadableCode(target)) {
        if (IsDebuggerPresent())
            throw EAssertionFailed(L"Rd_Hook: BadReadPtr");
        return {};
    }
    void* address = GetRealCodeAddr(target);
    const auto code = reinterpret_cast<std::uintptr_t>(address);
    const TRdHookRec hook{ReadAt<TSavedCode>(code), address};
    if (hook.SavedCode[0] == kJump)
        ThrowAlreadyHooked(code);

    TSavedCode jump{kJump};
    const auto distance =
        static_cast<std::intptr_t>(reinterpret_cast<std::uintptr_t>(replacement) - code - jump.size());
    const auto displacement = static_cast<std::int32_t>(distance);
    if (displacement != distance)
        return {};
    std::memcpy(&jump[1], &displacement, sizeof displacement);
    WriteProtectedMemory(address, jump, PAGE_EXECUTE_READWRITE);
    return hook;
}

void Rd_Unhook(void* target, TSavedCode& savedCode) {
    if (savedCode[0] == 0 || !target || !IsReadableCode(target))
        return;
    WriteProtectedMemory(GetRealCodeAddr(target), savedCode, PAGE_EXECUTE_READWRITE);
    savedCode[0] = 0;
}

void Rd_UnhookRec(TRdHookRec& hook) {
    Rd_Unhook(hook.Address, hook.SavedCode);
}

} // namespace vexo
