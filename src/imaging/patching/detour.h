#pragma once

// Code detours: the first five bytes of a function become a jump to another. Mark the target's definition
// VEXO_PATCHABLE (ui/graphics/patchable.h). Detours come and go while no other thread can be running the target.

#include "base/exception.h"
#include "base/scope.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace vexo {

class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

// The target's own first bytes; a first byte of 0 means that there is no detour.
using TSavedCode = std::array<std::uint8_t, 5>;

struct TRdHookRec {
    TSavedCode SavedCode{};
    void* Address = nullptr;
};

// Where an import thunk leads; any other routine itself.
void* GetRealCodeAddr(void* routine);

// Unreadable code is left alone, and the record is empty. A target that begins with a jump throws EAssertionFailed.
TRdHookRec Rd_Hook(void* target, void* replacement);
// Neither does anything when there is no detour.
void Rd_Unhook(void* target, TSavedCode& savedCode);
void Rd_UnhookRec(TRdHookRec& hook);

// A detour for as long as the object lives.
class [[nodiscard]] TDetour : TPinned {
public:
    template <typename TFunction>
    requires std::is_function_v<TFunction> TDetour(TFunction& target, TFunction& replacement)
        : FHook(Rd_Hook(reinterpret_cast<void*>(&target), reinterpret_cast<void*>(&replacement))) {}
    ~TDetour() { Rd_UnhookRec(FHook); }

private:
    TRdHookRec FHook;
};

} // namespace vexo
