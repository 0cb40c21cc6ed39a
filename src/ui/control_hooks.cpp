#include "ui/control_hooks.h"

#include "ui/form.h"

#include <atomic>

namespace vexo {
namespace {

constinit std::atomic<TControlHooks*> installedHooks = nullptr;

} // namespace

TPoint TControlHooks::ClientOrigin(const TControl& control) {
    return control.Parent()->ClientOrigin() + control.BoundsRect().TopLeft();
}

TPoint TControlHooks::ClientToScreen(const TControl& control, TPoint point) {
    return point + control.ClientOrigin();
}

TPoint TControlHooks::ScreenToClient(const TControl& control, TPoint point) {
    return point - control.ClientOrigin();
}

TRect TControlHooks::InvalidationArea(const TControl& control) {
    return control.BoundsRect();
}

void TControlHooks::InvalidateWindow(HWND window, const RECT* area, bool erase) {
    InvalidateRect(window, area, erase);
}

void TControlHooks::UpdateGlassFrameControls(TForm& form) {
    for (TControl* control : form.Controls())
        control->ControlState().Set(TControlStateFlag::csGlassPaint, form.ReachesGlass(control->BoundsRect()));
}

TControlHooks& ControlHooks() {
    static TControlHooks plain;
    TControlHooks* installed = installedHooks;
    return installed ? *installed : plain;
}

void SetControlHooks(TControlHooks* hooks) {
    installedHooks = hooks;
}

} // namespace vexo
