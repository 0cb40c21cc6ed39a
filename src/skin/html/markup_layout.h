#pragma once

#include "skin/html/markup_content.h"

#include <optional>
#include <string>
#include <vector>

namespace vexo {

// As much of one piece as stands on one line.
struct TMarkupRun {
    std::size_t Piece = 0;
    std::wstring Text;
    TRect Rect;
};

struct TMarkupLine {
    std::vector<TMarkupRun> Runs;
    // With its indent, without the spacing below.
    TRect Rect;
    int Spacing = 0;
    TParagraphFormat Format;
    // The colour of a rule below it.
    std::optional<TColor> Rule;

    void Move(TPoint offset);
};

// Markup with a place for all that shows of it: enough to draw it and to say what lies under the mouse.
struct TMarkupLayout {
    TMarkupContent Content;
    std::vector<TMarkupLine> Lines;
    TRect Box;
    // The widest line, and all lines with their spacing.
    TSize Size;
    // Whether part of the text does not show.
    bool OutOfRect = false;

    const TMarkupPiece& PieceOf(const TMarkupRun& run) const { return Content.Pieces[run.Piece]; }
    // -1 for none.
    int AnchorAt(TPoint point) const;
    // Around all runs of the anchor.
    TRect AnchorRect(int anchor) const;
    void Move(TPoint offset);
};

// Lays the markup out in a box at (0, 0). It ends whatever the text and the size: every line uses up some of the text,
// and what is far longer than any label is dropped.
TMarkupLayout LayOutMarkup(std::wstring_view markup, TSize box, const TMarkupOptions& options);

} // namespace vexo
