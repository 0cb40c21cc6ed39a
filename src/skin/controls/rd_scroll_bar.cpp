#include "skin/controls/rd_scroll_bar.h"

#include "base/scope.h"
#include "ui/application.h"
#include "ui/form.h"

#include <algorithm>
#include <cstdint>

namespace vexo {
namespace {

constexpr int kStepsPerNotch = 2;

template <typename... TArguments>
void Relay(TEvent<TPersistent&, TArguments...>& from, TEvent<TPersistent&, TArguments...>& to, TPersistent& sender) {
    from = [&to, &sender](TPersistent&, TArguments... arguments) { to(sender, arguments...); };
}

bool IsOutOfUse(HWND window, int bar) {
    SCROLLBARINFO info{.cbSize = sizeof info};
    return GetScrollBarInfo(window, bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &info) &&
           (info.rgstate[0] & (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE)) != 0;
}

} // namespace

TRdScrollBar::TRdScrollBar(TComponent* owner) : TRdCustomControl(owner) {
    StoreBounds(FBar.BoundsRect());
    FBar.SetSubComponent(true);
    FBar.SetAlign(TAlign::alClient);
    FBar.SetParent(this);
    // Always on, since it only asks the bar.
    TControl::SetAutoSize(true);

    Relay(FBar.OnClick, OnClick, *this);
    Relay(FBar.OnDblClick, OnDblClick, *this);
    Relay(FBar.OnMouseEnter, OnMouseEnter, *this);
    Relay(FBar.OnMouseLeave, OnMouseLeave, *this);
    Relay(FBar.OnMouseDown, OnMouseDown, *this);
    Relay(FBar.OnMouseUp, OnMouseUp, *this);
    Relay(FBar.OnMouseMove, OnMouseMove, *this);
    Relay(FBar.OnScroll, OnScroll, *this);
    Relay(FBar.OnChange, OnChange, *this);
    Relay(FBar.OnTrackEnd, OnTrackEnd, *this);
}

TRdScrollBar::~TRdScrollBar() {
    DismantleWindow();
}

void TRdScrollBar::SetFocus() {
    const TForm* form = ParentForm();
    if (CanFocus() && form->Showing() && form->Enabled() && !IsIconic(form->WindowHandle()))
        TRdCustomControl::SetFocus();
}

bool TRdScrollBar::LoadScrollInfo(HWND window, int bar, TRdScrollBarEx::TUpdate update) {
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    if (!GetScrollInfo(window, bar, &info)) {
        FBar.SetScrollParams({.Max = 0, .PageSize = 1}, update);
        return false;
    }
    const std::int64_t page = IsOutOfUse(window, bar) ? std::int64_t{info.nMax} + 1 : info.nPage;
    FBar.SetScrollParams({info.nMin, info.nMax, static_cast<int>(std::min<std::int64_t>(page, INT32_MAX)), info.nPos},
                         update);
    return true;
}

void TRdScrollBar::VisibleChanged() {
    TRdCustomControl::VisibleChanged();
    FBar.SetVisible(Visible());
}

void TRdScrollBar::EnabledChanged() {
    TRdCustomControl::EnabledChanged();
    FBar.SetEnabled(Enabled());
}

// Windows sends the wheel to the focus, but the control under the mouse has the better claim.
bool TRdScrollBar::DoMouseWheel(TShiftState shift, int delta, TPoint screenPoint) {
    if (TControl* under = Application().MouseControl(); under && !ContainsControl(under) && !FPassingWheel) {
        const TScopedValue passing(FPassingWheel, true);
        if (under->DoMouseWheel(shift, delta, screenPoint))
            return true;
    }
    return TRdCustomControl::DoMouseWheel(shift, delta, screenPoint);
}

bool TRdScrollBar::DoMouseWheelDown(TShiftState shift, TPoint screenPoint) {
    return TRdCustomControl::DoMouseWheelDown(shift, screenPoint) ||
           FBar.ScrollBy(TScrollMode::smAdd, false, TIScrollCode::WheelDown, kStepsPerNotch * FBar.SmallStep());
}

bool TRdScrollBar::DoMouseWheelUp(TShiftState shift, TPoint screenPoint) {
    return TRdCustomControl::DoMouseWheelUp(shift, screenPoint) ||
           FBar.ScrollBy(TScrollMode::smDec, false, TIScrollCode::WheelUp, kStepsPerNotch * FBar.SmallStep());
}

} // namespace vexo
