#pragma once

#include "base/handle.h"
#include "base/os_error.h"

#include <chrono>

namespace vexo {

// A flag that threads can wait for. It stays set until it is reset. Any thread may set, reset or wait for it; whoever
// owns it must keep it until no thread waits any more.
class TWaitEvent {
public:
    TWaitEvent() : FEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        if (!FEvent)
            throw EOSError(L"Cannot create an event");
    }

    void Set() const { SetEvent(Handle()); }
    void Reset() const { ResetEvent(Handle()); }
    bool IsSet() const { return Wait({}); }

    // False when the time ran out.
    bool Wait(std::chrono::milliseconds limit) const {
        return WaitForSingleObject(Handle(), static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
    }

    HANDLE Handle() const { return FEvent.Get(); }

private:
    TKernelHandle FEvent;
};

} // namespace vexo
