#pragma once

#include "base/handle.h"
#include "base/scope.h"

#include <functional>

namespace vexo {

// An invisible window through which an object gets timers, socket notices and posted messages on the message loop. It
// belongs to the thread that made it. Messages that are still queued when it is destroyed are dropped.
class TMessageWindow : TPinned {
public:
    // Gets WM_TIMER and every message from WM_USER up. What it throws goes to the debugger output.
    using THandler = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

    explicit TMessageWindow(THandler handler);

    HWND Handle() const { return FWindow.Get(); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    THandler FHandler;
    TWindowHandle FWindow;
};

} // namespace vexo
