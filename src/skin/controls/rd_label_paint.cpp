// Measuring and drawing a TRdLabel's text.

#include "skin/controls/rd_label.h"

#include "imaging/drawing/fills.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/drawing/super_stretch.h"
#include "ui/graphics/device_context.h"

#include <algorithm>

namespace vexo {
namespace {

using enum TEllipsisPosition;

UINT EllipsisFlags(TEllipsisPosition position) {
    static constexpr UINT kFlags[] = {0, DT_PATH_ELLIPSIS, DT_END_ELLIPSIS, DT_WORD_ELLIPSIS | DT_END_ELLIPSIS};
    return kFlags[static_cast<int>(position)];
}

} // namespace

void TRdLabel::Paint() {
    Canvas().Font().Assign(&Font());
    DrawBackground();
    OnPaintImage(*this);

    Canvas().Font().SetColor(TextColor());
    // An opaque label puts its text on its colour, also over its picture.
    const bool onColor = !Transparent() && ColorOpacity(Color()) == kOpaque;
    Canvas().Brush().SetColor(Color());
    Canvas().Brush().SetStyle(onColor ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    DoDrawText();
    OnPaintEnd(*this);
}

void TRdLabel::DrawBackground() {
    if (!Transparent())
        FillGradientRect(Canvas(), ClientRect(), Color(), Color());
    else if (IsDesigning())
        DrawDesignFrame(Canvas(), ClientRect());
    DrawSuperStretch(Canvas(), FBkgNormal.Graphic(), ClientRect(), FBkgOption);
}

void TRdLabel::DoDrawText() {
    const TFoundText found = FoundText();
    TRect area = TextArea();
    area.top = found.Rect.top;
    // Without WrapChar, Windows takes a line for the last only when it does not quite fit.
    if (found.Ellipsis && CutsByHeight())
        area.bottom = found.Rect.bottom - (FWrapChar ? 0 : 1);

    const UINT ending = FEllipsisPosition == epNone && FWrapChar ? DT_NOCLIP : EllipsisFlags(FEllipsisPosition);
    Canvas().TextRect(area, GetLabelText(), TextFlags() | ending);
}

TSize TRdLabel::MeasureText(TSize room, bool withEllipsis) const {
    TSize size = NaturalSize(room.cx, TextFlags());
    if (!withEllipsis || FEllipsisPosition == epNone)
        return size;
    size.cx = std::min(size.cx, room.cx);
    if (const int lineHeight = std::max(Font().FontHeight(), 1); CutsByHeight() && size.cy > room.cy)
        size.cy = lineHeight * std::max<int>(room.cy / lineHeight, 1);
    return size;
}

TRdLabel::TFoundText TRdLabel::FoundText() const {
    const TRect area = TextArea();
    if (GetLabelText().empty())
        return {.Rect = TRect(area.left, area.top, area.right, area.top)};

    const TSize whole = NaturalSize(area.Width(), TextFlags());
    const TSize shown = FEllipsisPosition == epNone ? whole : MeasureText(area.Size(), true);
    const TPoint spare(area.Width() - shown.cx, area.Height() - shown.cy);
    const int lefts[] = {0, spare.x, spare.x / 2};
    const int tops[] = {0, spare.y / 2, spare.y};
    const TPoint offset(lefts[static_cast<int>(Mirrored(FAlignment, BiDiMode()))], tops[static_cast<int>(FLayout)]);

    return {.Rect = {area.TopLeft() + offset, shown},
            .Ellipsis = shown != whole,
            .WordBreak = FWordWrap && NaturalSize(area.Width(), TextFlags() & ~DT_WORDBREAK).cy < shown.cy,
            .DrawLine = shown.cy / std::max(Font().FontHeight(), 1)};
}

TRect TRdLabel::TextArea() const {
    return {FTextBorder.Left(), FTextBorder.Top(), Width() - FTextBorder.Right(), Height() - FTextBorder.Bottom()};
}

TColor TRdLabel::TextColor() const {
    if (!Enabled())
        return FFontDisabledColor;
    if (FPressed && FontDownColor != clDefault)
        return FontDownColor;
    return FHover && FontHoverColor != clDefault ? FontHoverColor : Font().Color();
}

UINT TRdLabel::TextFlags() const {
    const UINT breaks = (FWordWrap ? DT_WORDBREAK : 0) | (FWrapChar ? DT_EDITCONTROL : 0);
    const UINT characters = (FShowAccelChar ? 0 : DT_NOPREFIX) | (FEllipsisPosition == epNone ? DT_EXPANDTABS : 0);
    return DrawTextBiDiFlags(AlignmentFlag(FAlignment) | breaks | characters, BiDiMode());
}

// A label that shows nothing keeps the height of a line.
TSize TRdLabel::NaturalSize(int width, UINT flags) const {
    std::wstring text = GetLabelText();
    if (text.empty() || (FShowAccelChar && text == L"&"))
        text += L' ';
    const TMemoryDC dc;
    TCanvas canvas(dc.Handle());
    canvas.Font().Assign(&Font());
    return canvas.MeasureText({0, 0, width, 0}, text, flags).Size();
}

bool TRdLabel::CutsByHeight() const {
    return FWordWrap && (FEllipsisPosition == epEndEllipsis || FEllipsisPosition == epWordEllipsis);
}

} // namespace vexo
