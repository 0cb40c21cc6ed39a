#pragma once

// Where the caption, the icon and the check box of a TRdImageButton go, and how large the button must be for them.

#include "skin/binding/rd_font.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/device_context.h"
#include "ui/text_layout.h"

#include <optional>
#include <string>

namespace vexo {

struct TButtonLayout {
    TAlignment CaptionAlignment = TAlignment::taCenter;
    TVerticalAlignment TextAlignY = TVerticalAlignment::taVerticalCenter;
    // The distance of a caption that is not centred from its edge.
    int TextOffset = 20;
    int TextTopOffset = 0;
    int TextLeftMargin = 0;
    int TextTopMargin = 0;
    int TextRightMargin = 0;
    int TextBottomMargin = 0;
    bool WordWrap = false;
    // How wrapped lines are aligned among themselves.
    TAlignment TextWarpAlign = TAlignment::taLeftJustify;
    // 0 is no limit.
    int TextMaxLine = 0;
    bool EllipsisByHeight = true;
    bool ShowAccelChar = false;

    bool IconVisible = true;
    TAlignment IconAlign = TAlignment::taRightJustify;
    TVerticalAlignment IconAlignY = TVerticalAlignment::taVerticalCenter;
    int IconOffset = 10;
    int IconOffsetY = 0;
    // Against the caption rather than the button's edges.
    bool IconAlignByText = false;
    bool IconAlignYByText = false;

    bool ShowCheckBox = false;
    TAlignment CheckBoxAlignX = TAlignment::taLeftJustify;
    TVerticalAlignment CheckBoxAlignY = TVerticalAlignment::taVerticalCenter;
    int CheckBoxOffset = 10;
    int CheckBoxOffsetY = 0;
    bool CheckBoxAlignXByText = false;
    // Against the caption's first or last line, at the height that CheckBoxAlignYByFontLine names.
    bool CheckBoxAlignYByFont = false;
    TTextLayout CheckBoxAlignYByFontLine = TTextLayout::tlBottom;
};

struct TPlacedCaption {
    // What to hand to DrawText.
    TRect Rect;
    UINT Flags = 0;
    // What must not be drawn into: the bottom margin, when the text runs on into it.
    TRect Excluded;

    int LineCount = 0;
    bool Cut = false;
    bool Wrapped = false;
};

// Measures one caption in one font. It keeps a reference to the layout, so make it where it is needed.
class TCaptionPlacer {
public:
    TCaptionPlacer(const TButtonLayout& layout, const TFont& font, std::wstring caption, TRect client, TSize icon);

    TPlacedCaption Place();
    // The size at which the button shows all of it, with its margins, its icon and a check box of this size.
    TSize NeededSize(TSize checkBox);

private:
    TRect TextArea() const;
    TRect InsideMargins(const TRect& area) const;
    int ReservedHeight() const;
    TRect CalcTextRect(const TRect& area, int maxLines);
    TRect PlaceLines(const TRect& area, int maxLines);
    TRect AlignVertically(const TRect& text, const TRect& area) const;
    bool IsCutIn(const TRect& rect);

    const TButtonLayout& FLayout;
    std::wstring FCaption;
    TRect FClient;
    TSize FIcon;
    UINT FFlags;
    TMemoryDC FDC;
    TCanvas FCanvas{FDC.Handle()};
    int FLineHeight = 0;
};

// Without a caption rectangle this is the place that the caption must keep clear of.
TRect IconRect(const TButtonLayout& layout, const TRect& client, TSize icon, const std::optional<TRect>& caption);

TRect CheckBoxRect(const TButtonLayout& layout, const TRect& client, TSize box, const TRect& caption,
                   const TRdFont& font);

} // namespace vexo
