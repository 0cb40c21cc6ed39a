#include "ui/control.h"

#include "ui/application.h"
#include "ui/controls/popup_menu.h"
#include "ui/form.h"

#include <cstdlib>

namespace vexo {

using enum TControlStateFlag;
using enum TControlStyleFlag;

LRESULT TControl::Perform(UINT message, WPARAM wParam, LPARAM lParam) {
    TMessage performed{message, wParam, lParam};
    // Whoever took the window procedure over may be gone already.
    if (IsDestroying())
        WndProc(performed);
    else
        WindowProc(performed);
    return performed.Result;
}

void TControl::WndProc(TMessage& message) {
    using enum TMouseButton;
    switch (message.Msg) {
    case WM_MOUSEMOVE:
        Application().Hints().HintMouseMessage(*this, message.Point());
        DefaultHandler(message);
        return MouseMove(MouseShiftState(message.WParam), message.Point());
    case WM_LBUTTONDOWN: return ButtonPressed(message, mbLeft, false);
    case WM_RBUTTONDOWN: return ButtonPressed(message, mbRight, false);
    case WM_MBUTTONDOWN: return ButtonPressed(message, mbMiddle, false);
    case WM_LBUTTONDBLCLK: return ButtonPressed(message, mbLeft, FControlStyle.Contains(csDoubleClicks));
    case WM_RBUTTONDBLCLK: return ButtonPressed(message, mbRight, FControlStyle.Contains(csDoubleClicks));
    case WM_MBUTTONDBLCLK: return ButtonPressed(message, mbMiddle, FControlStyle.Contains(csDoubleClicks));
    case WM_LBUTTONUP: return ButtonReleased(message, mbLeft);
    case WM_RBUTTONUP: return ButtonReleased(message, mbRight);
    case WM_MBUTTONUP: return ButtonReleased(message, mbMiddle);
    case WM_MOUSEWHEEL:
        if (!DoMouseWheel(MouseShiftState(message.WParam), GET_WHEEL_DELTA_WPARAM(message.WParam), message.Point()))
            DefaultHandler(message);
        return;
    default: return DefaultHandler(message);
    }
}

void TControl::ButtonPressed(TMessage& message, TMouseButton button, bool doubleClick) {
    Application().Hints().CancelHint();
    if (const TForm* form = ParentForm(); form && form->ActiveControl())
        form->ActiveControl()->CancelMode(this);
    DefaultHandler(message);

    if (button == TMouseButton::mbLeft) {
        if (FControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(true);
        FControlState.Include(csLButtonDown);
        if (FControlStyle.Contains(csClickEvents) && doubleClick)
            DblClick();
        else if (FControlStyle.Contains(csClickEvents))
            FControlState.Include(csClicked);
    }
    TShiftState shift = MouseShiftState(message.WParam);
    shift.Set(TShiftFlag::ssDouble, doubleClick);
    MouseDown(button, shift, message.Point());
}

void TControl::ButtonReleased(TMessage& message, TMouseButton button) {
    const bool left = button == TMouseButton::mbLeft;
    // Read first: losing the capture, which a native control may cause, cancels the click.
    const bool clicked = left && FControlState.Contains(csClicked);
    DefaultHandler(message);
    if (left) {
        FControlState = FControlState - TControlState{csClicked, csLButtonDown};
        if (FControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(false);
    }
    if (clicked && ClientRect().Contains(message.Point()))
        Click();
    MouseUp(button, MouseShiftState(message.WParam), message.Point());
}

bool TControl::MouseCapture() const {
    return Application().CaptureControl() == this;
}

void TControl::SetMouseCapture(bool capture) {
    if (MouseCapture() == capture)
        return;
    if (!capture) {
        ReleaseCapture();
    } else if (const TWinControl* host = WindowHost(); host && host->HandleAllocated()) {
        if (GetCapture() != host->WindowHandle())
            SetCapture(host->WindowHandle());
        Application().FCaptureControl = this;
    }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, TPoint point) {
    OnMouseDown(*this, button, shift, point);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, TPoint point) {
    OnMouseUp(*this, button, shift, point);
}

void TControl::MouseMove(TShiftState shift, TPoint point) {
    OnMouseMove(*this, shift, point);
}

bool TControl::DoMouseWheel(TShiftState shift, int delta, TPoint screenPoint) {
    bool handled = false;
    OnMouseWheel(*this, shift, delta, screenPoint, handled);
    if (handled)
        return true;

    // Fine wheels and touch pads turn by less than a notch at a time.
    FWheelRest += delta;
    while (std::abs(FWheelRest) >= WHEEL_DELTA) {
        const bool down = FWheelRest < 0;
        FWheelRest += down ? WHEEL_DELTA : -WHEEL_DELTA;
        handled = down ? DoMouseWheelDown(shift, screenPoint) : DoMouseWheelUp(shift, screenPoint);
    }
    return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint screenPoint) {
    bool handled = false;
    OnMouseWheelDown(*this, shift, screenPoint, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint screenPoint) {
    bool handled = false;
    OnMouseWheelUp(*this, shift, screenPoint, handled);
    return handled;
}

bool TControl::ShowContextMenu(TPoint screenPoint) {
    bool handled = false;
    OnContextPopup(*this, ScreenToClient(screenPoint), handled);
    if (handled || !FPopupMenu)
        return handled;
    FPopupMenu->Popup(screenPoint);
    return true;
}

} // namespace vexo
