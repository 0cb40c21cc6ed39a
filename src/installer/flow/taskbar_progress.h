#pragma once

#include "base/com_ptr.h"
#include "base/scope.h"
#include "ui/application.h"

#include <shobjidl.h>

namespace vexo {

// The progress shown in the taskbar button of the application's window. Make it on the main thread, after COM has
// started. Where the shell has no taskbar list it does nothing.
//
// The shell takes progress only after it has announced the button. Until then the latest progress waits, and it is
// shown again when a shell that has started anew announces the button once more.
class TTaskbarProgress : TPinned {
public:
    explicit TTaskbarProgress(TComPtr<ITaskbarList4> list = CreateList());

    void SetTaskbarProgress(int value, int maximum);

private:
    static TComPtr<ITaskbarList4> CreateList();
    void Show() const;

    TComPtr<ITaskbarList4> FList;
    TApplicationEvents FShell{nullptr};
    bool FButtonCreated = false;
    int FValue = 0;
    // None has been set while it is 0.
    int FMaximum = 0;
};

} // namespace vexo
