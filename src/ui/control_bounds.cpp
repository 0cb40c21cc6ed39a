#include "ui/control.h"

#include "base/format.h"
#include "ui/control_hooks.h"
#include "ui/win_control.h"

#include <utility>

namespace vexo {

void TControl::SetBoundsRect(const TRect& bounds) {
    SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds({left, top}, AllowedSize({width, height}));
    const TRect before = BoundsRect();
    if (bounds == before)
        return;
    if (IsDrawn())
        InvalidatePlace(false);
    StoreBounds(bounds);
    Invalidate();
    BoundsChanged(before);
}

void TControl::StoreBounds(const TRect& bounds) {
    FLeft = bounds.left;
    FTop = bounds.top;
    FWidth = bounds.Width();
    FHeight = bounds.Height();
}

TSize TControl::AllowedSize(TSize size) {
    if (!IsLoading()) {
        bool allowed = true;
        OnCanResize(*this, size, allowed);
        if (!allowed)
            return {FWidth, FHeight};
    }
    if (FAutoSize && !IsLoading()) {
        // A side that the parent stretches is not the control's to choose.
        using enum TAnchorKind;
        TSize needed = size;
        CanAutoSize(needed);
        const TAnchors held = AnchorsOf(FAlign);
        size.cx = held.Contains(akLeft) && held.Contains(akRight) ? size.cx : needed.cx;
        size.cy = held.Contains(akTop) && held.Contains(akBottom) ? size.cy : needed.cy;
    }
    TSizeLimits limits = FConstraints->Limits();
    ControlHooks().ConstrainedResize(*this, limits);
    OnConstrainedResize(*this, limits);
    return limits.Clamp(size);
}

void TControl::BoundsChanged(const TRect& before) {
    const bool resized = before.Size() != BoundsRect().Size();
    UpdateAnchorRules();
    if (resized && FWindowed)
        WindowHost()->Realign();
    RequestAlign();
    if (IsLoading() || IsDestroying())
        return;
    if (resized)
        Resize();
    else
        ControlHooks().Moved(*this);
}

void TControl::Resize() {
    ControlHooks().Resized(*this);
    OnResize(*this);
}

void TControl::UpdateAnchorRules() {
    if (!FParent || FControlState.Contains(TControlStateFlag::csAligning))
        return;
    FAnchoredBounds = BoundsRect();
    FAnchoredParentSize = FParent->ClientRect().Size();
}

void TControl::RequestAlign() {
    if (IsDestroying())
        return;
    if (FParent)
        FParent->AlignControl(this);
    ControlHooks().AlignRequested(*this);
}

int TControl::ClientWidth() const {
    return ClientRect().Width();
}

int TControl::ClientHeight() const {
    return ClientRect().Height();
}

TPoint TControl::ClientOrigin() const {
    if (!FParent)
        ThrowNoParentWindow();
    return ControlHooks().ClientOrigin(*this);
}

void TControl::ThrowNoParentWindow() const {
    throw EInvalidOperation(Format(L"Control '%s' has no parent window", Name()));
}

TPoint TControl::ClientToScreen(TPoint point) const {
    return ControlHooks().ClientToScreen(*this, point);
}

TPoint TControl::ScreenToClient(TPoint point) const {
    return ControlHooks().ScreenToClient(*this, point);
}

void TControl::SetAlign(TAlign align) {
    if (std::exchange(FAlign, align) == align)
        return;
    FAnchors = AnchorsOf(align);
    UpdateAnchorRules();
    AdjustSize();
    RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
    if (std::exchange(FAnchors, anchors) != anchors)
        UpdateAnchorRules();
}

void TControl::SetAlignWithMargins(bool withMargins) {
    if (std::exchange(FAlignWithMargins, withMargins) != withMargins)
        RequestAlign();
}

void TControl::ReplaceConstraints(std::unique_ptr<TSizeConstraints> constraints) {
    constraints->Assign(FConstraints.get());
    constraints->OnChange = FConstraints->OnChange;
    FConstraints = std::move(constraints);
}

void TControl::SetAutoSize(bool autoSize) {
    if (std::exchange(FAutoSize, autoSize) != autoSize && autoSize)
        AdjustSize();
}

void TControl::AdjustSize() {
    if (!IsReading())
        SetBounds(FLeft, FTop, FWidth, FHeight);
}

} // namespace vexo
