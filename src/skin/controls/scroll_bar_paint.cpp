#include "skin/controls/scroll_bar_ex.h"

#include "imaging/drawing/super_stretch.h"
#include "ui/win_control.h"

#include <algorithm>
#include <functional>

namespace vexo {
namespace {

using enum TButtonState;
using enum TScrollBarPos;

constexpr int kShade = 24;
// A thumb must be longer than this to have a second pair of grip lines.
constexpr int kShortThumb = 10;

TColor Mixed(TColor first, TColor second, const std::function<int(int, int)>& mix) {
    const COLORREF a = ColorToRGB(first);
    const COLORREF b = ColorToRGB(second);
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            std::clamp(mix(static_cast<int>(a >> shift & 0xFF), static_cast<int>(b >> shift & 0xFF)), 0, 255));
    };
    return RgbColor(channel(0), channel(8), channel(16));
}

TColor Lightened(TColor color, int amount) {
    return Mixed(color, color, [amount](int channel, int) { return channel + amount; });
}

void Fill(TCanvas& canvas, const TRect& area, TColor color) {
    canvas.Brush().SetColor(color);
    canvas.FillRect(area);
}

void Stretch(TCanvas& canvas, const TRect& area, const TPicture& picture) {
    if (!picture.Empty() && !area.IsEmpty())
        canvas.StretchDraw(area, *picture.Graphic());
}

const TPicture& PictureFor(TButtonState state, const TPicture& normal, const TPicture& hot) {
    return (state == bsUp || state == bsDown) && !hot.Empty() ? hot : normal;
}

UINT FrameStateOf(TButtonState state) {
    switch (state) {
    case bsUp: return DFCS_HOT;
    case bsDisabled: return DFCS_INACTIVE;
    case bsDown: return DFCS_FLAT | DFCS_HOT | DFCS_PUSHED;
    default: return 0;
    }
}

} // namespace

void FillScrollBar(const TControl& bar, TCanvas& canvas) {
    const bool borrowed = (bar.Color() == clBackground || bar.Color() == clDefault) && bar.Parent();
    if (const TColor color = borrowed ? bar.Parent()->Color() : bar.Color(); color != clNone)
        Fill(canvas, bar.ClientRect(), color);
}

void TRdScrollBarEx::Paint() {
    FillScrollBar(*this, Canvas());
    DrawBackground();
    for (const TScrollBarPos part : {spRightSpace, spLeftSpace, spTrack, spRightBtn, spLeftBtn}) {
        if (!PartRect(part).IsEmpty())
            DrawPart(part);
    }
    OnPaintEnd(*this);
}

void TRdScrollBarEx::DrawBackground() {
    if (FImages.ScrollBg.Empty())
        return;
    const auto band = [this](int start, int end, const TPicture& picture) {
        return Band(start, end, FAutoCenter ? &picture : nullptr);
    };
    const int start = LengthOf(FImages.ScrollBgTop);
    const int end = Extent().cy - LengthOf(FImages.ScrollBgBottom);
    Stretch(Canvas(), band(0, start, FImages.ScrollBgTop), FImages.ScrollBgTop);
    Stretch(Canvas(), band(end, Extent().cy, FImages.ScrollBgBottom), FImages.ScrollBgBottom);
    if (start < end)
        DrawSuperStretch(Canvas(), FImages.ScrollBg.Graphic(), band(start, end, FImages.ScrollBg),
                         FImages.ScrollBg_Option);
}

void TRdScrollBarEx::DrawPart(TScrollBarPos part) {
    const TRect area = PartRect(part);
    const TButtonState state = PartState(part);
    bool defaultDraw = !OnDrawControl;
    OnDrawControl(Canvas(), part, area, state, defaultDraw);
    if (!defaultDraw)
        return;
    if (part == spLeftBtn || part == spRightBtn)
        DrawButton(part, area, state);
    else if (part == spTrack)
        FImages.TrackCenter.Empty() ? DrawDefaultThumb(area, state) : DrawThumb(state);
    if (OwnerDraw)
        OnDrawControl(Canvas(), part, area, state, defaultDraw);
}

void TRdScrollBarEx::DrawButton(TScrollBarPos part, const TRect& area, TButtonState state) {
    const bool first = part == spLeftBtn;
    if (const TPicture& normal = first ? FImages.BtnLeft : FImages.BtnRight; !normal.Empty())
        return Stretch(Canvas(), area, PictureFor(state, normal, first ? FImages.BtnLeftHot : FImages.BtnRightHot));
    const UINT vertical = first ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
    const UINT horizontal = first ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
    TRect frame = area;
    DrawFrameControl(Canvas().Handle(), &frame, DFC_SCROLL,
                     (IsVertical() ? vertical : horizontal) | FrameStateOf(state));
}

void TRdScrollBarEx::DrawThumb(TButtonState state) {
    const auto band = [this](int start, int end, const TPicture& picture) {
        return Band(start, end, AutoSize() || FAutoCenter ? &picture : nullptr);
    };
    const TLayout layout = Layout();
    const int thumbEnd = layout.ThumbStart + layout.ThumbLength;
    const int start = layout.ThumbStart + LengthOf(FImages.TrackTop);
    const int end = thumbEnd - LengthOf(FImages.TrackBottom);
    DrawSuperStretch(Canvas(), PictureFor(state, FImages.TrackCenter, FImages.TrackCenterHot).Graphic(),
                     band(start, end, FImages.TrackCenter), FImages.Track_Option);
    Stretch(Canvas(), band(layout.ThumbStart, start, FImages.TrackTop),
            PictureFor(state, FImages.TrackTop, FImages.TrackTopHot));
    Stretch(Canvas(), band(end, thumbEnd, FImages.TrackBottom),
            PictureFor(state, FImages.TrackBottom, FImages.TrackBottomHot));
}

void TRdScrollBarEx::DrawDefaultThumb(const TRect& area, TButtonState state) {
    const TColor face = state == bsExclusive ? clBtnShadow : clActiveBorder;
    const TColor light = Lightened(face, kShade);
    const TColor edge = Mixed(clWindowFrame, face, [](int frame, int fill) { return (frame * 96 + fill * 159) / 256; });
    const TRect inside = area.Inflated(-1, -1);
    Fill(Canvas(), area, clWindowFrame);
    Fill(Canvas(), inside, edge);
    Fill(Canvas(), TRect(inside.left, inside.top, inside.right - 1, inside.bottom - 1), light);
    Fill(Canvas(), inside.Inflated(-1, -1), face);

    const TLayout layout = Layout();
    const int middle = layout.ThumbStart + layout.ThumbLength / 2;
    const int pairs = layout.ThumbLength > kShortThumb ? 2 : 1;
    for (int line = 0; line < 2 * pairs; ++line) {
        const int place = middle - pairs + line;
        Fill(Canvas(), Band(place, place + 1).Intersection(inside.Inflated(-2, -2)),
             line % 2 == 0 ? light : Lightened(face, -kShade));
    }
}

} // namespace vexo
