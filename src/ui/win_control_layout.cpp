#include "ui/win_control.h"

#include "ui/control_hooks.h"

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

using enum TAlign;

constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;

TRect OuterBounds(const TControl& control) {
    return control.AlignWithMargins() ? control.Margins().Around(control.BoundsRect()) : control.BoundsRect();
}

// Of two controls at one edge, the one that is nearer to it already gets the outer place.
int DistanceFromEdge(const TControl* control) {
    const TRect bounds = OuterBounds(*control);
    switch (control->Align()) {
    case alTop: return bounds.top;
    case alBottom: return -bounds.bottom;
    case alLeft: return bounds.left;
    case alRight: return -bounds.right;
    default: return 0;
    }
}

std::vector<TControl*> AlignedAt(TAlign align, const std::vector<TControl*>& controls, TControl* requester) {
    std::vector<TControl*> aligned;
    for (TControl* control : controls) {
        if (control->Align() != align || !control->IsDrawn())
            continue;
        const int distance = DistanceFromEdge(control);
        aligned.insert(control == requester ? std::ranges::lower_bound(aligned, distance, {}, DistanceFromEdge)
                                            : std::ranges::upper_bound(aligned, distance, {}, DistanceFromEdge),
                       control);
    }
    return aligned;
}

// The strip of the area that a control of this size takes.
TRect StripOf(TRect area, TAlign align, TSize size) {
    switch (align) {
    case alTop: area.bottom = area.top + size.cy; break;
    case alBottom: area.top = area.bottom - size.cy; break;
    case alLeft: area.right = area.left + size.cx; break;
    case alRight: area.left = area.right - size.cx; break;
    default: break;
    }
    return area;
}

struct TSpan {
    int Start;
    int Length;
};

// Where a control goes along one axis when its parent has grown since it was anchored.
TSpan AnchoredSpan(TSpan now, TSpan anchored, int growth, bool holdsStart, bool holdsEnd) {
    if (holdsStart)
        return {now.Start, holdsEnd ? std::max(anchored.Length + growth, 0) : now.Length};
    if (holdsEnd)
        return {anchored.Start + anchored.Length + growth - now.Length, now.Length};
    return {anchored.Start + growth / 2, now.Length};
}

} // namespace

void TWinControl::SetBounds(int left, int top, int width, int height) {
    if (!FHandle || IsIconic(FHandle))
        return TControl::SetBounds(left, top, width, height);
    const TRect bounds({left, top}, AllowedSize({width, height}));
    if (bounds == BoundsRect())
        return;
    // WindowPosChanged does the rest, as it does when Windows moves the window.
    const TScopedValue placing(FPlacingWindow, true);
    SetWindowPos(FHandle, nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(), kKeepOrder);
}

void TWinControl::WindowPosChanging(TMessage& message) {
    auto& position = message.Data<WINDOWPOS>();
    if (!IsReading() && !IsDestroying()) {
        if ((position.flags & SWP_NOSIZE) == 0 && !FPlacingWindow && !IsIconic(FHandle)) {
            const TSize size = AllowedSize({position.cx, position.cy});
            position.cx = size.cx;
            position.cy = size.cy;
        }
        ControlHooks().WindowPosChanging(*this, position);
    }
    DefaultHandler(message);
}

void TWinControl::WindowPosChanged(TMessage& message) {
    // The bounds are current before WM_MOVE and WM_SIZE, which the default handling sends.
    const TRect before = BoundsRect();
    StoreBounds(WindowBounds());
    DefaultHandler(message);
    if (BoundsRect() != before)
        BoundsChanged(before);
}

// Windows or a native control may have chosen another size than the one asked for.
void TWinControl::TakeWindowBounds() {
    const TRect before = BoundsRect();
    StoreBounds(WindowBounds());
    if (BoundsRect() != before)
        BoundsChanged(before);
}

TRect TWinControl::WindowBounds() const {
    TRect bounds;
    if (IsIconic(FHandle) || !GetWindowRect(FHandle, &bounds))
        return BoundsRect();
    TPoint corner = bounds.TopLeft();
    if (Parent())
        ::ScreenToClient(Parent()->FHandle, &corner);
    return {corner, bounds.Size()};
}

TRect TWinControl::ClientRect() const {
    TRect client;
    if (FHandle && !IsIconic(FHandle) && GetClientRect(FHandle, &client))
        return client;
    return {0, 0, Width() - 2 * FBorderWidth, Height() - 2 * FBorderWidth};
}

TPoint TWinControl::ClientOrigin() const {
    TPoint origin;
    if (FHandle && ::ClientToScreen(FHandle, &origin))
        return origin;
    return (IsTopLevel() ? BoundsRect().TopLeft() : TControl::ClientOrigin()) + TPoint(FBorderWidth, FBorderWidth);
}

void TWinControl::SetBorderWidth(int width) {
    if (std::exchange(FBorderWidth, width) == width)
        return;
    if (FHandle)
        SetWindowPos(FHandle, nullptr, 0, 0, 0, 0, kKeepOrder | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
    Realign();
}

void TWinControl::EnableAlign() {
    if (--FAlignLock == 0 && ControlState().Contains(TControlStateFlag::csAlignmentNeeded))
        Realign();
}

void TWinControl::Realign() {
    AlignControl(nullptr);
}

void TWinControl::AlignControl(TControl* requester) {
    if (IsDestroying())
        return;
    ControlState().Include(TControlStateFlag::csAlignmentNeeded);
    if (FAlignLock > 0 || IsLoading())
        return;
    const TScopedValue lock(FAlignLock, 1);
    AlignControls(requester, ClientRect());
    ControlState().Exclude(TControlStateFlag::csAlignmentNeeded);
}

void TWinControl::AdjustClientRect(TRect& area) const {
    area = FPadding.Inside(area);
}

void TWinControl::AlignControls(TControl* requester, TRect area) {
    AdjustClientRect(area);
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* control : AlignedAt(align, FControls, requester))
            PlaceAligned(*control, area);
    }
    for (TControl* control : std::vector(FControls)) {
        if (control->Align() == alNone && control->Anchors() != AnchorsOf(alNone))
            PlaceAnchored(*control);
    }
}

void TWinControl::Place(TControl& control, const TRect& bounds) {
    const TScopedMember aligning(control.ControlState(), TControlStateFlag::csAligning);
    control.SetBounds(bounds.left, bounds.top, std::max(bounds.Width(), 0), std::max(bounds.Height(), 0));
}

// Gives the control its strip and takes that from the area.
void TWinControl::PlaceAligned(TControl& control, TRect& area) {
    const auto place = [&] {
        const TRect strip = StripOf(area, control.Align(), OuterBounds(control).Size());
        Place(control, control.AlignWithMargins() ? control.Margins().Inside(strip) : strip);
        return strip;
    };
    // Its thickness may depend on its length, as that of a wrapped text does.
    if (place().Size() != OuterBounds(control).Size())
        place();

    const TRect taken = OuterBounds(control);
    switch (control.Align()) {
    case alTop: area.top = taken.bottom; break;
    case alBottom: area.bottom = taken.top; break;
    case alLeft: area.left = taken.right; break;
    case alRight: area.right = taken.left; break;
    default: break;
    }
}

void TWinControl::PlaceAnchored(TControl& control) const {
    using enum TAnchorKind;
    const TAnchors anchors = control.Anchors();
    const TRect& anchored = control.FAnchoredBounds;
    const TSpan x = AnchoredSpan({control.Left(), control.Width()}, {anchored.left, anchored.Width()},
                                 ClientWidth() - control.FAnchoredParentSize.cx, anchors.Contains(akLeft),
                                 anchors.Contains(akRight));
    const TSpan y = AnchoredSpan({control.Top(), control.Height()}, {anchored.top, anchored.Height()},
                                 ClientHeight() - control.FAnchoredParentSize.cy, anchors.Contains(akTop),
                                 anchors.Contains(akBottom));
    Place(control, TRect::FromBounds(x.Start, y.Start, x.Length, y.Length));
}

} // namespace vexo
