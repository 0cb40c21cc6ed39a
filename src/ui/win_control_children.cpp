#include "ui/win_control.h"

#include "ui/application.h"
#include "ui/control_hooks.h"

#include <algorithm>

namespace vexo {
namespace {

using TControls = std::vector<TControl*>;

// The top or the bottom of the controls of its kind.
TControls::iterator PlaceFor(TControls& controls, const TControl& control, bool topMost) {
    if (topMost == control.IsWindowed())
        return topMost ? controls.end() : controls.begin();
    return std::ranges::find_if(controls, &TControl::IsWindowed);
}

} // namespace

std::vector<TComponent*> TWinControl::GetChildren() const {
    return {FControls.begin(), FControls.end()};
}

std::vector<TWinControl*> TWinControl::WindowedChildren() const {
    std::vector<TWinControl*> children;
    for (TControl* control : FControls) {
        if (control->IsWindowed())
            children.push_back(control->WindowHost());
    }
    return children;
}

bool TWinControl::ContainsControl(const TControl* control) const {
    while (control && control != this)
        control = control->Parent();
    return control != nullptr;
}

TControl* TWinControl::ControlAtPos(TPoint point, bool allowDisabled) const {
    const auto found = std::find_if(FControls.rbegin(), FControls.rend(), [&](TControl* control) {
        const TRect bounds = control->BoundsRect();
        return !control->IsWindowed() && control->IsDrawn() && (allowDisabled || control->Enabled()) &&
               bounds.Contains(point) && control->AcceptsMouseAt(point - bounds.TopLeft());
    });
    return found == FControls.rend() ? nullptr : *found;
}

void TWinControl::ShowControl(TControl& /*control*/) {
    if (Parent())
        Parent()->ShowControl(*this);
}

void TWinControl::InsertControl(TControl& control) {
    FControls.insert(PlaceFor(FControls, control, true), &control);
    control.FParent = this;
    if (control.IsWindowed())
        FTabList.push_back(control.WindowHost());

    control.UpdateAnchorRules();
    control.FollowParent();
    AlignControl(&control);
    if (control.IsWindowed())
        control.WindowHost()->UpdateShowing();
    else
        control.Invalidate();
}

void TWinControl::RemoveControl(TControl& control) {
    Application().ForgetControl(control);
    if (control.IsWindowed()) {
        TWinControl* windowed = control.WindowHost();
        windowed->GiveUpFocus();
        // Windows repaints the place by itself, but the hooks would not hear of that.
        if (const TRect place = control.BoundsRect(); windowed->Showing() && !IsDestroying())
            ControlHooks().InvalidateWindow(FHandle, &place, !IsOpaque());
        windowed->DestroyHandle();
        std::erase(FTabList, windowed);
    } else if (control.IsDrawn() && !IsDestroying()) {
        control.InvalidatePlace(false);
    }
    std::erase(FControls, &control);
    control.FParent = nullptr;
    Realign();
}

void TWinControl::Restack(TControl& control, bool topMost) {
    std::erase(FControls, &control);
    FControls.insert(PlaceFor(FControls, control, topMost), &control);
}

void TWinControl::SetZOrder(bool topMost) {
    if (Parent()) {
        Parent()->Restack(*this, topMost);
        RestackWindow();
    } else if (FHandle) {
        SetWindowPos(FHandle, topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

// Puts the window right below that of the next sibling that has one.
void TWinControl::RestackWindow() {
    if (!FHandle)
        return;
    const std::vector<TWinControl*> siblings = Parent()->WindowedChildren();
    const auto above = std::find_if(std::ranges::find(siblings, this) + 1, siblings.end(),
                                    [](const TWinControl* sibling) { return sibling->HandleAllocated(); });
    SetWindowPos(FHandle, above == siblings.end() ? HWND_TOP : (*above)->FHandle, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::PassOnToChildren() {
    for (TControl* control : TControls(FControls))
        control->FollowParent();
}

} // namespace vexo
