#include "skin/controls/scroll_bar_ex.h"

#include <algorithm>

namespace vexo {
namespace {

using enum TScrollBarPos;

constexpr int kLongestSystemThumb = 21;

} // namespace

// A stretch of the bar. With a picture it is only as thick as that, and lies in the middle.
TRect TRdScrollBarEx::Band(int start, int end, const TPicture* centered) const {
    const int full = Extent().cx;
    const int thickness = centered && !centered->Empty() ? Turned(centered->Size()).cx : full;
    return {Turned(TPoint((full - thickness) / 2, start)), Turned(TSize(thickness, std::max(end - start, 0)))};
}

TSize TRdScrollBarEx::SystemButtonSize() const {
    return Turned(TSize(GetSystemMetrics(IsVertical() ? SM_CXVSCROLL : SM_CXHSCROLL),
                        GetSystemMetrics(IsVertical() ? SM_CYVSCROLL : SM_CYHSCROLL)));
}

TSize TRdScrollBarEx::ButtonSize(const TPicture& picture) const {
    if (!FAllowArrow || (FAutoArrow && (FImages.BtnLeft.Empty() || FImages.BtnRight.Empty())))
        return {};
    return AutoSize() && !picture.Empty() ? Turned(picture.Size()) : SystemButtonSize();
}

void TRdScrollBarEx::FitThickness(TSize& size) const {
    if (!AutoSize())
        return;
    const LONG widest = std::max({ButtonSize(FImages.BtnLeft).cx, ButtonSize(FImages.BtnRight).cx,
                                  Turned(FImages.ScrollBg.Size()).cx, Turned(FImages.TrackCenter.Size()).cx});
    (IsVertical() ? size.cx : size.cy) = widest > 0 ? widest : SystemButtonSize().cx;
}

TRdScrollBarEx::TLayout TRdScrollBarEx::Layout() const {
    const int start = ButtonSize(FImages.BtnLeft).cy;
    const int end = Extent().cy - ButtonSize(FImages.BtnRight).cy;
    const int pictures = LengthOf(FImages.TrackTop) + LengthOf(FImages.TrackCenter) + LengthOf(FImages.TrackBottom);
    const int shortest = pictures > 0 ? pictures : std::min(GetSystemMetrics(SM_CYVTHUMB), kLongestSystemThumb);
    const int length = Enabled() || PageSize() == 0 ? FRange.ThumbLength(end - start, shortest) : 0;

    TLayout layout{start, end, start, length};
    // A thumb that is held follows the mouse pixel by pixel, however few positions there are.
    if (layout.Room() > 0)
        layout.ThumbStart += FPressedPart == spTrack ? HeldOffset(layout) : FRange.ThumbOffset(layout.Room());
    return layout;
}

int TRdScrollBarEx::HeldOffset(const TLayout& layout) const {
    return std::clamp<int>(Turned(FMouse).y - FGrip - layout.TrackStart, 0, std::max(layout.Room(), 0));
}

TRect TRdScrollBarEx::PartRect(TScrollBarPos part) const {
    const TLayout layout = Layout();
    const int thumbEnd = layout.ThumbStart + (layout.Room() > 0 ? layout.ThumbLength : 0);
    switch (part) {
    case spLeftBtn: return Band(0, layout.TrackStart, FAutoCenter ? &FImages.BtnLeft : nullptr);
    case spLeftSpace: return Band(layout.TrackStart, layout.ThumbStart);
    case spTrack: return Band(layout.ThumbStart, thumbEnd);
    case spRightSpace: return Band(thumbEnd, layout.TrackEnd);
    case spRightBtn: return Band(layout.TrackEnd, Extent().cy, FAutoCenter ? &FImages.BtnRight : nullptr);
    default: return {};
    }
}

TScrollBarPos TRdScrollBarEx::PartAt(TPoint point) const {
    for (const TScrollBarPos part : {spLeftBtn, spLeftSpace, spTrack, spRightSpace, spRightBtn}) {
        if (PartRect(part).Contains(point))
            return part;
    }
    return spNone;
}

} // namespace vexo
