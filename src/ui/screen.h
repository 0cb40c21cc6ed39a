#pragma once

#include "base/scope.h"
#include "base/win32.h"
#include "ui/graphics/geometry.h"
#include "ui/input.h"

#include <map>
#include <vector>

namespace vexo {

class TControl;
class TForm;
class TWinControl;

struct TMonitor {
    TRect Bounds;
    TRect WorkArea;
    bool Primary = false;
};

// The desktop and what the program has on it. Main thread only.
class TScreen : TPinned {
public:
    // Of the primary monitor.
    static int Width();
    static int Height();
    static TRect WorkAreaRect();
    // The nearest one.
    static TMonitor MonitorFromWindow(HWND window);
    static TMonitor MonitorFromPoint(TPoint point);

    static TPoint CursorPos();
    // The innermost control of this program at a point of the screen.
    static TControl* ControlAt(TPoint point, bool allowDisabled);

    // Anything but crDefault overrules the cursors of all controls.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    // The system's own cursors, crHandPoint included.
    static HCURSOR CursorHandle(TCursor cursor);
    // Shows the cursor that now applies under the mouse.
    static void RefreshCursor();

    const std::vector<TForm*>& Forms() const { return FForms; }
    // The form that was last active. It stays so while another program is in front.
    TForm* ActiveForm() const { return FActiveForm; }

private:
    friend class TForm;
    friend class TWinControl;
    friend TWinControl* FindControl(HWND window);

    TCursor FCursor = TCursor::crDefault;
    std::vector<TForm*> FForms;
    TForm* FActiveForm = nullptr;
    std::map<HWND, TWinControl*> FWindows;
    // The control whose window is being made and has had no message yet.
    TWinControl* FAwaitingWindow = nullptr;
};

TScreen& Screen();

} // namespace vexo
