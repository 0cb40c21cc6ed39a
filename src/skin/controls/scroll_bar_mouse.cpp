#include "skin/controls/scroll_bar_ex.h"

#include "ui/win_control.h"

#include <utility>

namespace vexo {
namespace {

using enum TScrollBarPos;

constexpr std::chrono::milliseconds kRepeatInterval{50};

constexpr bool IsSpace(TScrollBarPos part) {
    return part == spLeftSpace || part == spRightSpace;
}

} // namespace

TButtonState TRdScrollBarEx::PartState(TScrollBarPos part) const {
    using enum TButtonState;
    if (!Enabled())
        return bsDisabled;
    if (FPressedPart == spNone)
        return part == FHotPart ? bsUp : bsExclusive;
    return part == FPressedPart && (part == FHotPart || part == spTrack || IsSpace(part)) ? bsDown : bsExclusive;
}

void TRdScrollBarEx::MouseDown(TMouseButton button, TShiftState shift, TPoint point) {
    if (button != TMouseButton::mbRight && FHost && FHost->Showing() && !FHost->Focused())
        FHost->SetFocus();
    TRdGraphicControl::MouseDown(button, shift, point);
    if (button != TMouseButton::mbLeft)
        return;

    ReleasePart();
    FMouse = point;
    FHotPart = PartAt(point);
    const TLayout layout = Layout();
    if (FHotPart == spNone || (IsSpace(FHotPart) && layout.Room() <= 0))
        return;
    FPressedPart = FHotPart;
    FGrip = Turned(point).y - layout.ThumbStart;
    FPositionAtPress = Position();
    FStartChange = true;
    if (FPressedPart != spTrack) {
        StartRepeat(std::chrono::milliseconds(WaitInterval));
        Step();
    }
}

void TRdScrollBarEx::MouseMove(TShiftState shift, TPoint point) {
    TRdGraphicControl::MouseMove(shift, point);
    // When something else has taken the mouse, no release will come.
    if (FPressedPart != spNone && !MouseCapture())
        ReleasePart();
    const TPoint before = std::exchange(FMouse, point);
    if (FPressedPart != spTrack)
        SetHotPart(PartAt(point));
    else if (Turned(point).y != Turned(before).y)
        DragThumb();
}

void TRdScrollBarEx::MouseUp(TMouseButton button, TShiftState shift, TPoint point) {
    if (button == TMouseButton::mbLeft) {
        const bool changed = FPressedPart != spNone && Position() != FPositionAtPress;
        ReleasePart();
        SetHotPart(PartAt(point));
        if (changed)
            OnTrackEnd(*this);
    }
    TRdGraphicControl::MouseUp(button, shift, point);
}

void TRdScrollBarEx::MouseLeave() {
    SetHotPart(spNone);
    TRdGraphicControl::MouseLeave();
}

void TRdScrollBarEx::SetHotPart(TScrollBarPos part) {
    if (std::exchange(FHotPart, part) == part)
        return;
    Invalidate();
    if (part == FPressedPart && part != spNone && part != spTrack)
        StartRepeat(kRepeatInterval);
    else
        FRepeatTimer.SetEnabled(false);
}

void TRdScrollBarEx::ReleasePart() {
    FRepeatTimer.SetEnabled(false);
    FPressedPart = spNone;
    FStartChange = false;
    Invalidate();
}

void TRdScrollBarEx::Step() {
    using enum TIScrollCode;
    using enum TScrollMode;
    const bool first = std::exchange(FStartChange, false);
    switch (FPressedPart) {
    case spLeftBtn: ScrollBy(smDec, first, LineUp, SmallStep()); break;
    case spRightBtn: ScrollBy(smAdd, first, LineDown, SmallStep()); break;
    case spLeftSpace: ScrollBy(smDec, first, PageUp, LargeStep()); break;
    case spRightSpace: ScrollBy(smAdd, first, PageDown, LargeStep()); break;
    default: break;
    }
}

void TRdScrollBarEx::StartRepeat(std::chrono::milliseconds interval) {
    FRepeatTimer.SetInterval(interval);
    FRepeatTimer.SetEnabled(true);
}

void TRdScrollBarEx::RepeatTick() {
    if (!MouseCapture())
        return ReleasePart();
    StartRepeat(kRepeatInterval);
    // The thumb stops when it has come under the mouse.
    if (IsSpace(FPressedPart))
        SetHotPart(PartAt(FMouse));
    if (FHotPart == FPressedPart)
        Step();
}

void TRdScrollBarEx::DragThumb() {
    const TLayout layout = Layout();
    if (ScrollTo(FRange.PositionAt(HeldOffset(layout), layout.Room()), FStartChange, TIScrollCode::Track))
        FStartChange = false;
    Repaint();
}

} // namespace vexo
