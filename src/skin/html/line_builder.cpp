#include "skin/html/line_builder.h"

#include "base/text.h"

#include <algorithm>

namespace vexo {
namespace {

using enum TPieceKind;

constexpr int kListStep = 12;
constexpr int kShapeSide = 8;
constexpr int kShapeTop = 2;

bool IsMarker(const TMarkupPiece& piece) {
    return piece.Kind == TextMarker || piece.Kind == SquareMarker || piece.Kind == CircleMarker;
}

bool IsVisible(const TMarkupPiece& piece) {
    return piece.Kind == Icon || IsMarker(piece) || piece.Text.find_first_not_of(L' ') != std::wstring::npos;
}

// How far a piece reaches above and below the base line. Text beside an icon stands on that line.
TTextGauge::TExtent Reach(const TMarkupPiece& piece, TTextGauge::TExtent text) {
    const int height = text.Ascent + text.Descent;
    if (piece.Kind == Icon) {
        const int excess = piece.Icon.Size.cy - height;
        const int above[] = {excess, excess / 2, 0};
        const int ascent = text.Ascent + (piece.IconRaisesLine ? above[static_cast<int>(piece.IconAlign)] : 0);
        return {ascent, piece.Icon.Size.cy - ascent};
    }
    const int lifts[] = {0, -height / 4, height / 4};
    const int lift = lifts[static_cast<int>(piece.Style.Script)];
    return {text.Ascent + lift, text.Descent - lift};
}

} // namespace

TLineBuilder::TLineBuilder(const TMarkupContent& content, const TMarkupOptions& options, int width)
    : FContent(content), FOptions(options), FWidth(width), FVisibleEnd(content.Pieces.size()) {
    while (FVisibleEnd > 0 && !IsVisible(content.Pieces[FVisibleEnd - 1]))
        --FVisibleEnd;
}

TBuiltLine TLineBuilder::Build(TTextPosition start, bool wrap) {
    const std::vector<TMarkupPiece>& pieces = FContent.Pieces;
    FLine = {.Spacing = FOptions.LineSpacing};
    FAt = start;
    FX = 0;
    FCutAnchor = -1;
    FWrap = wrap;

    bool goesOn = true;
    while (goesOn && FAt.Piece < pieces.size())
        goesOn = Place(pieces[FAt.Piece]);
    CountAnchorLine();

    // A line is at least as high as the font that it starts with.
    const std::size_t begun = start.Piece + (start.Offset > 0 ? 1 : 0);
    AlignVertically(begun > 0 ? pieces[begun - 1].Style.Font : FOptions.Font);
    const bool blank = goesOn && FLine.Runs.empty();
    return {std::move(FLine), FAt, FCutAnchor, blank};
}

bool TLineBuilder::Place(const TMarkupPiece& piece) {
    // The first thing on a line decides its format. An offset that starts here has its MoveTo.
    const bool empty = FLine.Runs.empty();
    if (empty && piece.Kind != EndLine) {
        FLine.Format = piece.Style.Paragraph;
        FX = std::max(FX, FLine.Format.Indent + FLine.Format.Offset);
    }
    FLine.Spacing = piece.LineSpacing.value_or(FLine.Spacing);

    switch (piece.Kind) {
    case Text: return PlaceText(piece);
    case Icon: return PlaceIcon(piece);
    case TextMarker:
    case SquareMarker:
    case CircleMarker: return PlaceMarker(piece);
    case Backdrop: AddRun({}, 0); break;
    case MoveTo: FX = piece.Position; break;
    case AdvanceTo: FX = std::max(FX, piece.Position); break;
    case Rule: FLine.Rule = piece.Style.Font.Color; break;
    case Spacing:
    case EndLine:
    case Break: break;
    }
    ++FAt.Piece;
    return piece.Kind != Break && piece.Kind != Rule && (piece.Kind != EndLine || empty);
}

bool TLineBuilder::PlaceText(const TMarkupPiece& piece) {
    const std::wstring_view text = std::wstring_view(piece.Text).substr(FAt.Offset);
    const int anchor = piece.Style.Anchor;
    FGauge.SetFont(piece.Style.Font);

    const std::size_t fitting = Wraps(anchor) ? FGauge.FittingLength(text, FWidth - FX) : text.size();
    std::size_t length = LastLineBreak(text, fitting);
    if (length == 0 && FLine.Runs.empty()) {
        // Not even one word fits: it sticks out, or is broken.
        const std::size_t oneCharacter = IS_HIGH_SURROGATE(text[0]) && text.size() > 1 ? 2 : 1;
        length = FOptions.WrapChar ? std::max(fitting, oneCharacter) : FirstLineBreak(text);
    }

    // Blanks at which a line wraps belong to neither line.
    const std::size_t next = text.find_first_not_of(L' ', length);
    if (next == text.npos) {
        AddText(text.substr(0, length));
        FX += FGauge.Width(text.substr(length));
        ++FAt.Piece;
        FAt.Offset = 0;
        return true;
    }
    // An anchor's last line is filled, to be cut afterwards.
    if (IsLastLineOf(anchor) && (length > 0 || LastAnchor() == anchor))
        AddText(text.substr(0, std::max(fitting, length)));
    else if (length > 0)
        AddText(text.substr(0, length));
    FAt.Offset += next;
    return EndByWrapping();
}

bool TLineBuilder::PlaceIcon(const TMarkupPiece& piece) {
    if (FWrap && !FLine.Runs.empty() && FX + piece.Icon.Size.cx > FWidth)
        return EndByWrapping();
    AddRun({}, piece.Icon.Size.cx);
    ++FAt.Piece;
    return true;
}

bool TLineBuilder::PlaceMarker(const TMarkupPiece& piece) {
    if (std::ranges::any_of(FLine.Runs, [this](const TMarkupRun& run) { return IsMarker(FContent.Pieces[run.Piece]); }))
        return false;
    const int textLeft = FX + piece.Position * kListStep;
    FX = textLeft - kListStep;
    FGauge.SetFont(piece.Style.Font);
    AddRun(piece.Text, piece.Kind == TextMarker ? FGauge.Width(piece.Text) : kShapeSide);
    FX = std::max(FX, textLeft);
    ++FAt.Piece;
    return true;
}

void TLineBuilder::AddRun(std::wstring_view text, int width) {
    const TMarkupPiece& piece = FContent.Pieces[FAt.Piece];
    if (piece.Kind == Text && text.empty())
        return;
    FLine.Runs.push_back({FAt.Piece, std::wstring(text), TRect::FromBounds(FX, 0, width, 0)});
    FX += width;
    if (piece.Style.Anchor >= 0)
        FLine.Spacing = FContent.Anchors[piece.Style.Anchor].LineSpacing.value_or(FLine.Spacing);
}

void TLineBuilder::SetText(TMarkupRun& run, std::wstring text) {
    FGauge.SetFont(FContent.Pieces[run.Piece].Style.Font);
    run.Rect.right = run.Rect.left + FGauge.Width(text);
    run.Text = std::move(text);
}

bool TLineBuilder::EndByWrapping() {
    if (!FLine.Runs.empty() && FLine.Runs.back().Text.ends_with(L' '))
        SetText(FLine.Runs.back(), TrimRight(FLine.Runs.back().Text));
    return false;
}

bool TLineBuilder::Wraps(int anchor) const {
    return FWrap && (anchor < 0 || FContent.Anchors[anchor].MaxLines != 0);
}

bool TLineBuilder::IsLastLineOf(int anchor) const {
    return anchor >= 0 && FContent.Anchors[anchor].MaxLines == (FAt.Anchor == anchor ? FAt.AnchorLines : 0) + 1;
}

int TLineBuilder::LastAnchor() const {
    return FLine.Runs.empty() ? -1 : FContent.Pieces[FLine.Runs.back().Piece].Style.Anchor;
}

// Drops the rest of an anchor that has used up its lines.
void TLineBuilder::CountAnchorLine() {
    const int anchor = LastAnchor();
    if (anchor < 0)
        return;
    if (!IsLastLineOf(anchor)) {
        FAt.AnchorLines = std::exchange(FAt.Anchor, anchor) == anchor ? FAt.AnchorLines + 1 : 1;
        return;
    }
    bool cut = FLine.Runs.back().Rect.right > FWidth;
    for (; FAt.Piece < FContent.Pieces.size() && FContent.Pieces[FAt.Piece].Style.Anchor == anchor; ++FAt.Piece) {
        cut = cut || IsVisible(FContent.Pieces[FAt.Piece]);
        FAt.Offset = 0;
    }
    if (cut) {
        EndInEllipsis(FLine, false);
        FCutAnchor = anchor;
    }
}

void TLineBuilder::AlignVertically(const TMarkupFont& startFont) {
    FGauge.SetFont(startFont);
    TTextGauge::TExtent line = FGauge.LineExtent();
    for (TMarkupRun& run : FLine.Runs) {
        const TMarkupPiece& piece = FContent.Pieces[run.Piece];
        FGauge.SetFont(piece.Style.Font);
        const TTextGauge::TExtent reach = Reach(piece, FGauge.LineExtent());
        run.Rect.top = -reach.Ascent;
        run.Rect.bottom = reach.Descent;
        if (piece.IconRaisesLine)
            line = {std::max(line.Ascent, reach.Ascent), std::max(line.Descent, reach.Descent)};
        FLine.Rect.right = std::max(FLine.Rect.right, run.Rect.right);
    }
    FLine.Rect.bottom = line.Ascent + line.Descent;
    // Lines may overlap, but each lies below the last.
    FLine.Spacing = std::max<int>(FLine.Spacing, 1 - FLine.Rect.bottom);

    for (TMarkupRun& run : FLine.Runs) {
        run.Rect = run.Rect.Moved(0, line.Ascent);
        if (const TPieceKind kind = FContent.Pieces[run.Piece].Kind; kind == SquareMarker || kind == CircleMarker)
            run.Rect = TRect::FromBounds(run.Rect.left, kShapeTop, kShapeSide, kShapeSide);
    }
}

void TLineBuilder::EndInEllipsis(TMarkupLine& line, bool isPath) {
    for (std::vector<TMarkupRun>& runs = line.Runs; !runs.empty(); runs.pop_back()) {
        TMarkupRun& run = runs.back();
        const TMarkupPiece& piece = FContent.Pieces[run.Piece];
        if (piece.Kind == Text && (run.Rect.left < FWidth || runs.size() == 1)) {
            FGauge.SetFont(piece.Style.Font);
            SetText(run, FGauge.WithEllipsis(run.Text, FWidth - run.Rect.left, isPath));
        }
        if (run.Rect.right <= FWidth || runs.size() == 1) {
            line.Rect.right = run.Rect.right;
            return;
        }
    }
}

} // namespace vexo
