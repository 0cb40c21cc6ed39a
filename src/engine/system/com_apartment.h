#pragma once

#include "base/scope.h"
#include "engine/system/windows_info.h"

namespace vexo {

// Starts COM on the main thread and sets the process's COM security. wWinMain makes it before any COM object and any
// other thread. The apartment is single-threaded, because the folder dialog fails in the other one.
class TComApartment : TPinned {
public:
    TComApartment();
    ~TComApartment();

    // Both steps succeeded.
    bool ComReady() const { return FComReady; }

private:
    bool FEntered;
    bool FComReady;
};

// The COM security that we ask for is what version 2 of the task scheduler needs, which came with Windows Vista.
bool IsTaskScheduler2Available(const TOSVersion& version);

} // namespace vexo
