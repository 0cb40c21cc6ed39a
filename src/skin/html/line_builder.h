#pragma once

#include "skin/html/markup_layout.h"
#include "skin/html/text_gauge.h"

namespace vexo {

// Where a line starts in the pieces.
struct TTextPosition {
    std::size_t Piece = 0;
    std::size_t Offset = 0;
    // The anchor that goes on from the lines above, and how many of them it is on.
    int Anchor = -1;
    int AnchorLines = 0;
};

struct TBuiltLine {
    // At (0, 0).
    TMarkupLine Line;
    TTextPosition End;
    // The anchor that ran out of lines here, or -1.
    int CutAnchor = -1;
    // The text has ended, and not even a line break was left.
    bool IsBlank = false;
};

// Fills lines with the pieces of a markup. A line depends on nothing but its start, so it can be built on trial. Every
// line that is not blank ends after its start.
class TLineBuilder {
public:
    TLineBuilder(const TMarkupContent& content, const TMarkupOptions& options, int width);

    TBuiltLine Build(TTextPosition start, bool wrap);
    // Whether there is anything to see from here on.
    bool ShowsMore(TTextPosition position) const { return position.Piece < FVisibleEnd; }
    // Cuts the line as far as the dots need.
    void EndInEllipsis(TMarkupLine& line, bool isPath);

private:
    // These say whether the line goes on.
    bool Place(const TMarkupPiece& piece);
    bool PlaceText(const TMarkupPiece& piece);
    bool PlaceIcon(const TMarkupPiece& piece);
    bool PlaceMarker(const TMarkupPiece& piece);
    bool EndByWrapping();

    void AddRun(std::wstring_view text, int width);
    void AddText(std::wstring_view text) { AddRun(text, FGauge.Width(text)); }
    void SetText(TMarkupRun& run, std::wstring text);
    bool Wraps(int anchor) const;
    bool IsLastLineOf(int anchor) const;
    int LastAnchor() const;
    void CountAnchorLine();
    void AlignVertically(const TMarkupFont& startFont);

    const TMarkupContent& FContent;
    const TMarkupOptions& FOptions;
    const int FWidth;
    std::size_t FVisibleEnd = 0;
    TTextGauge FGauge;

    // Of the line being built.
    TMarkupLine FLine;
    TTextPosition FAt;
    int FX = 0;
    int FCutAnchor = -1;
    bool FWrap = false;
};

} // namespace vexo
