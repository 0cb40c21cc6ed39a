/*
 * Computes where a button's caption, icon and check box go, and the size a button needs to hold
 * them. The caption is placed first, in the room left by an icon standing at the client's edge;
 * IconRect and CheckBoxRect can then align to the finished caption rectangle. TCaptionPlacer
 * measures on its own memory device context with the caller's font, and placing and sizing share
 * the same text area, margins and line limit.
 */
#include "skin/controls/button_layout.h"

#include <algorithm>
#include <string>

namespace vexo {
namespace {

using enum TAlignment;
using enum TVerticalAlignment;

// The offset leads away from the edge that is aligned to.
int AlignedLeft(TAlignment alignment, const TRect& area, int width, int offset) {
    if (alignment == taRightJustify)
        return area.right - width - offset;
    // Centred, the offset shifts to the right: 30 wide in 0 to 100 with offset 10 gives 35 + 10 =
    // 45, where right alignment gives 100 - 30 - 10 = 60.
    return area.left + offset + (alignment == taCenter ? (area.Width() - width) / 2 : 0);
}

int AlignedTop(TVerticalAlignment alignment, const TRect& area, int height, int offset) {
    if (alignment == taAlignBottom)
        return area.bottom - height - offset;
    return area.top + offset + (alignment == taVerticalCenter ? (area.Height() - height) / 2 : 0);
}

// Left and right mean beside the caption here, not inside it.
int LeftBeside(TAlignment side, const TRect& caption, int width, int offset) {
    if (side == taCenter)
        return AlignedLeft(taCenter, caption, width, offset);
    return side == taLeftJustify ? caption.left - width - offset : caption.right + offset;
}

int TopOnLine(const TButtonLayout& layout, int lineTop, int height, const TRdFont& font) {
    // Only the line's top and bottom matter. For a line from 40 to 60, a box 12 high,
    // FontBaseLine() 4 and no offset, the default case gives 60 - 12 - 4 = 44.
    const TRect line(0, lineTop, 0, lineTop + font.FontHeight());
    switch (layout.CheckBoxAlignYByFontLine) {
    case TTextLayout::tlTop: return AlignedTop(taAlignTop, line, height, font.FontTopLine() + layout.CheckBoxOffsetY);
    case TTextLayout::tlCenter: return AlignedTop(taVerticalCenter, line, height, layout.CheckBoxOffsetY);
    default: return AlignedTop(taAlignBottom, line, height, font.FontBaseLine() + layout.CheckBoxOffsetY);
    }
}

UINT MeasuringFlags(const TButtonLayout& layout) {
    // DT_EDITCONTROL lets a word wider than the line break inside; DT_NOPREFIX keeps an ampersand
    // as plain text.
    return (layout.WordWrap ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE) | (layout.ShowAccelChar ? 0 : DT_NOPREFIX);
}

} // namespace

TCaptionPlacer::TCaptionPlacer(const TButtonLayout& layout, const TFont& font, std::wstring caption, TRect client,
                               TSize icon)
    : FLayout(layout), FCaption(std::move(caption)), FClient(client), FIcon(icon), FFlags(MeasuringFlags(layout)) {
    FCanvas.Font().Assign(&font);
    // At least 1, because line counts are found by dividing by it.
    FLineHeight = std::max(FCanvas.TextHeight(L"`ghj_"), 1);
}

TPlacedCaption TCaptionPlacer::Place() {
    const TRect area = TextArea();
    const TRect box = InsideMargins(area);
    const bool cutsByHeight = FLayout.WordWrap && FLayout.EllipsisByHeight;

    TPlacedCaption placed{.Rect = PlaceLines(area, FLayout.TextMaxLine)};
    // The limit becomes the lines that fit whole: a box 50 high with lines of 20 takes 2. It is at
    // least 1, since 0 would lift the limit.
    if (cutsByHeight && placed.Rect.bottom > box.bottom)
        placed.Rect = PlaceLines(area, std::max(box.Height() / FLineHeight, 1));
    if (FLayout.WordWrap && !cutsByHeight && placed.Rect.bottom > box.bottom)
        placed.Excluded = TRect(FClient.left, box.bottom - 1, FClient.right, FClient.bottom);

    // Measured without wrapping, so that its width tells whether a single line was narrowed and
    // its height whether the placed text takes more lines.
    const TRect oneLine = FCanvas.MeasureText({}, FCaption, FFlags & ~DT_WORDBREAK);
    const bool cutByHeight = cutsByHeight && IsCutIn(placed.Rect);
    placed.Cut = cutByHeight || (!FLayout.WordWrap && oneLine.Width() > placed.Rect.Width());
    placed.Wrapped = oneLine.Height() < placed.Rect.Height();
    placed.Flags = FFlags | AlignmentFlag(FLayout.TextWarpAlign) | DT_END_ELLIPSIS | (cutByHeight ? 0 : DT_NOCLIP);
    if (!cutByHeight)
        placed.Rect.bottom = placed.Rect.top + FCanvas.MeasureText(placed.Rect, FCaption, FFlags).Height();
    placed.LineCount = placed.Rect.Height() / FLineHeight;
    return placed;
}

TSize TCaptionPlacer::NeededSize(TSize checkBox) {
    TRect area = InsideMargins(TextArea());
    // Starting the text below all the reserved height makes its bottom the height needed. Likewise
    // its right plus what was taken off at the right is the width: 110 and 40 give 150. Both hold
    // for a client area that starts at 0, 0.
    area.top = FClient.top + ReservedHeight();
    const TRect text = CalcTextRect(area, FLayout.TextMaxLine);
    int width = text.right + FClient.right - area.right;
    int height = text.bottom;

    const int boxPart = FLayout.ShowCheckBox ? checkBox.cx + FLayout.CheckBoxOffset : 0;
    if (FLayout.ShowCheckBox) {
        height = std::max<int>(height, checkBox.cy + FLayout.CheckBoxOffsetY);
        // Only a box beside the text, on the side away from the caption's own edge, widens the
        // button; otherwise its part is just a lower bound for the width.
        const bool onOppositeSides = FLayout.CheckBoxAlignX != taCenter && FLayout.CaptionAlignment != taCenter &&
                                     FLayout.CheckBoxAlignX != FLayout.CaptionAlignment;
        if (FLayout.CheckBoxAlignXByText && onOppositeSides)
            width += boxPart;
    }
    if (FIcon.cx > 0) {
        // Centred, the offset counts twice, as it moves the icon off the middle: 16 high with
        // offset 3 needs 22, where (22 - 16) / 2 + 3 + 16 just reaches the bottom.
        height =
            std::max<int>(height, FIcon.cy + FLayout.IconOffsetY * (FLayout.IconAlignY == taVerticalCenter ? 2 : 1));
        width = std::max<int>(width, FIcon.cx + FLayout.IconOffset);
    }
    return {std::max(width, boxPart), height};
}

// The client area less the icon's side and the caption's own offset.
TRect TCaptionPlacer::TextArea() const {
    TRect area = FClient;
    // Asked without a caption, as the caption's place depends on this result.
    const TRect icon = IconRect(FLayout, FClient, FIcon, std::nullopt);
    if (icon.Width() > 0 && FLayout.IconAlign == taLeftJustify)
        area.left = std::max(area.left, icon.right);
    if (icon.Width() > 0 && FLayout.IconAlign == taRightJustify)
        area.right = std::min(area.right, icon.left);

    if (FLayout.CaptionAlignment == taLeftJustify)
        area.left += FLayout.TextOffset;
    if (FLayout.CaptionAlignment == taRightJustify)
        area.right -= FLayout.TextOffset;
    return area;
}

// Margins count from the client's edges and overlap the icon's room: an icon taking 40 and a
// margin of 10 take off 40, not 50. Large margins can leave a negative width, which PlaceLines
// clamps.
TRect TCaptionPlacer::InsideMargins(const TRect& area) const {
    return TRect(std::max(area.left, FClient.left + FLayout.TextLeftMargin),
                 std::max(area.top, FClient.top + FLayout.TextTopMargin),
                 std::min(area.right, FClient.right - FLayout.TextRightMargin),
                 std::min(area.bottom, FClient.bottom - FLayout.TextBottomMargin));
}

// What the button needs above and below its caption together.
int TCaptionPlacer::ReservedHeight() const {
    if (FLayout.TextAlignY == taVerticalCenter)
        return std::max(FLayout.TextTopMargin, 0) + FLayout.TextBottomMargin;

    const bool atTop = FLayout.TextAlignY == taAlignTop;
    const bool iconSticksOut =
        FLayout.IconVisible && FLayout.IconAlignYByText && FLayout.IconAlignY == (atTop ? taAlignBottom : taAlignTop);
    const int nearMargin = atTop ? FLayout.TextTopMargin : FLayout.TextBottomMargin;
    const int farMargin = atTop ? FLayout.TextBottomMargin : FLayout.TextTopMargin;
    // An icon hung on the caption's far edge with offset -6 reaches 6 beyond it, so the far side
    // keeps at least 6.
    return std::max({nearMargin, FLayout.TextTopOffset, 0}) +
           std::max({farMargin, iconSticksOut ? -FLayout.IconOffsetY : 0, 0});
}

TRect TCaptionPlacer::CalcTextRect(const TRect& area, int maxLines) {
    TRect text = FCanvas.MeasureText(area, FCaption, FFlags);
    // True only above the limit: with lines of 20 and a limit of 2, a height of 40 passes and 41
    // is cut to 40.
    if (maxLines > 0 && (text.Height() - 1) / FLineHeight >= maxLines)
        text.bottom = text.top + maxLines * FLineHeight;
    return text;
}

// The caption is aligned in the whole area, and only then pushed inside the margins.
TRect TCaptionPlacer::PlaceLines(const TRect& area, int maxLines) {
    const TRect box = InsideMargins(area);
    TRect text = CalcTextRect(area, maxLines);
    if (text.Width() > box.Width()) {
        // Narrower lines may mean more of them, so wrapped text is measured again; a single line
        // is just narrowed below, to 0 if the margins leave nothing.
        if (FLayout.WordWrap)
            text = CalcTextRect(box, maxLines);
        text.right = text.left + std::clamp(box.Width(), 0, text.Width());
    }
    const int left = AlignedLeft(FLayout.CaptionAlignment, area, text.Width(), 0);
    // The left margin is applied last and wins when both cannot be kept.
    const int leftInBox = std::max<int>(std::min<int>(left, box.right - text.Width()), box.left);
    return AlignVertically(text.Moved(leftInBox - text.left, 0), area);
}

TRect TCaptionPlacer::AlignVertically(const TRect& text, const TRect& area) const {
    const TRect box = InsideMargins(area);
    // Wrapped text that is not cut may run on beyond the margin opposite its own edge.
    const bool mayOverflow = FLayout.WordWrap && !FLayout.EllipsisByHeight;

    int top = AlignedTop(FLayout.TextAlignY, area, text.Height(), FLayout.TextTopOffset);
    // The limit at the top comes last, so text too tall for the box starts at its top and runs
    // over the bottom. Bottom-aligned text that may overflow skips that limit and grows upwards.
    if (FLayout.TextAlignY == taAlignBottom || (FLayout.TextAlignY == taVerticalCenter && !mayOverflow))
        top = std::min<int>(top, box.bottom - text.Height());
    if (FLayout.TextAlignY != taAlignBottom || !mayOverflow)
        top = std::max<int>(top, box.top);
    return text.Moved(0, top - text.top);
}

bool TCaptionPlacer::IsCutIn(const TRect& rect) {
    // Measured at the width of `rect` without a line limit, so dropped lines show as extra height.
    const TRect whole = FCanvas.MeasureText(rect, FCaption, FFlags);
    return whole.Height() > rect.Height() || whole.Width() > rect.Width();
}

TRect IconRect(const TButtonLayout& layout, const TRect& client, TSize icon, const std::optional<TRect>& caption) {
    if (!layout.IconVisible)
        return {};

    // An icon on the caption's own side stays at the button's edge, where the caption has left it room.
    const bool besideCaption = caption && layout.IconAlignByText &&
                               (layout.IconAlign == taCenter || layout.IconAlign != layout.CaptionAlignment);
    const int left = besideCaption ? LeftBeside(layout.IconAlign, *caption, icon.cx, layout.IconOffset)
                                   : AlignedLeft(layout.IconAlign, client, icon.cx, layout.IconOffset);
    const TRect& level = caption && layout.IconAlignYByText ? *caption : client;
    return {TPoint(left, AlignedTop(layout.IconAlignY, level, icon.cy, layout.IconOffsetY)), icon};
}

TRect CheckBoxRect(const TButtonLayout& layout, const TRect& client, TSize box, const TRect& caption,
                   const TRdFont& font) {
    const int left = layout.CheckBoxAlignXByText
                         ? LeftBeside(layout.CheckBoxAlignX, caption, box.cx, layout.CheckBoxOffset)
                         : AlignedLeft(layout.CheckBoxAlignX, client, box.cx, layout.CheckBoxOffset);

    const TVerticalAlignment alignment = layout.CheckBoxAlignY;
    if (layout.CheckBoxAlignYByFont && alignment != taVerticalCenter) {
        const int lineTop = alignment == taAlignTop ? caption.top : caption.bottom - font.FontHeight();
        return {TPoint(left, TopOnLine(layout, lineTop, box.cy, font)), box};
    }
    // A centred box keeps to the button's middle unless CheckBoxAlignYByFont ties it to the
    // caption; top and bottom are taken from the caption.
    const TRect& level = alignment == taVerticalCenter && !layout.CheckBoxAlignYByFont ? client : caption;
    return {TPoint(left, AlignedTop(alignment, level, box.cy, layout.CheckBoxOffsetY)), box};
}

} // namespace vexo
