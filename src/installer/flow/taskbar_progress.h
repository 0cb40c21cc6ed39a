#pragma once

#include "base/com_ptr.h"

#include <shobjidl.h>

namespace vexo {

// The progress shown in a window's taskbar button. Make it on the main thread, after COM has started. Where the shell
// has no taskbar list it does nothing.
class TTaskbarProgress {
public:
    TTaskbarProgress();

    void SetTaskbarProgress(HWND window, int value, int maximum) const;

private:
    TComPtr<ITaskbarList4> FList;
};

} // namespace vexo
