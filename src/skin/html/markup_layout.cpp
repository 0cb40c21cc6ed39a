/*
 * Places a markup in a box: lines are built from its pieces, stacked from the top and aligned.
 * LayOutMarkup reads the content and hands the layout to a stacker, which takes lines from a
 * builder until the text or the box ends. The stacker works one line ahead, as it must know
 * whether more follows and fits before it places the present line. Size.cy, the height so far, is
 * also the top of the next line.
 */
#include "skin/html/markup_layout.h"

#include "skin/html/line_builder.h"

#include <algorithm>

namespace vexo {
namespace {

using enum TEllipsisPosition;

// With the limits on sizes, this also keeps every coordinate within an int.
constexpr std::size_t kMaxMarkupLength = 32768;

// Puts one line below the other until the text or the box ends.
class TLineStacker {
public:
    TLineStacker(TMarkupLayout& layout, const TMarkupOptions& options)
        : FLayout(layout), FOptions(options), FBuilder(layout.Content, options, layout.Box.Width()) {}

    void Run() {
        TBuiltLine built = FBuilder.Build({}, FOptions.WordWrap);
        // A blank first line is not stored, but its height counts.
        if (built.IsBlank)
            FLayout.Size.cy = built.Line.Rect.Height();
        for (TTextPosition start; !built.IsBlank;) {
            TBuiltLine next = FBuilder.Build(built.End, FOptions.WordWrap);
            const bool more = FBuilder.ShowsMore(built.End);
            if (more && FOptions.Ellipsis != epNone && !HasRoom(built.Line, next.Line))
                return AddLast(start);
            // Taken before the exchange below puts the next line in the place of this one.
            start = built.End;
            Add(std::exchange(built, std::move(next)));
            if (FLayout.Size.cy >= FLayout.Box.bottom) {
                FLayout.OutOfRect |= more;
                return;
            }
        }
    }

private:
    // In a box 40 high, with lines of 15 and a spacing of 2, the first line needs 32 and has room;
    // the second starts at 17, needs 49 and becomes the last. Without wrapping there is no room
    // for a second line at all.
    bool HasRoom(const TMarkupLine& line, const TMarkupLine& next) const {
        const int bottom = FLayout.Size.cy + line.Rect.Height() + line.Spacing + next.Rect.Height();
        return FOptions.WordWrap && bottom <= FLayout.Box.bottom;
    }

    // Unwrapped, so that it is filled up to the dots.
    void AddLast(TTextPosition start) {
        TBuiltLine last = FBuilder.Build(start, false);
        // The path kind is left to Add, which puts in the dots only when the line is too wide.
        if (FOptions.Ellipsis != epPathEllipsis)
            FBuilder.EndInEllipsis(last.Line, false);
        Add(std::move(last));
        FLayout.OutOfRect = true;
    }

    void Add(TBuiltLine built) {
        TMarkupLine& line = built.Line;
        const TRect& box = FLayout.Box;
        if (built.CutAnchor >= 0)
            FLayout.Content.Anchors[built.CutAnchor].Cut = true;
        // Measured before the dots go in, so OutOfRect is set even if the line fits afterwards.
        const bool tooWide = line.Rect.Width() > box.Width();
        if (tooWide && FOptions.Ellipsis != epNone)
            FBuilder.EndInEllipsis(line, FOptions.Ellipsis == epPathEllipsis);

        const int spare = std::max(box.Width() - line.Rect.Width(), 0);
        // Indexed by TAlignment: left, right, centre. A line of 60 in a box of 100 starts at 0, 40
        // or 20, and one that is too wide at 0.
        const int lefts[] = {0, spare, spare / 2};
        line.Move(TPoint(lefts[static_cast<int>(line.Format.Alignment)], FLayout.Size.cy));
        FLayout.OutOfRect |= tooWide || (!line.Runs.empty() && line.Rect.bottom > box.bottom);
        FLayout.Size = TSize(std::max<int>(FLayout.Size.cx, line.Rect.Width()), line.Rect.bottom + line.Spacing);
        FLayout.Lines.push_back(std::move(line));
    }

    TMarkupLayout& FLayout;
    const TMarkupOptions& FOptions;
    TLineBuilder FBuilder;
};

} // namespace

void TMarkupLine::Move(TPoint offset) {
    Rect = Rect.Moved(offset);
    for (TMarkupRun& run : Runs)
        run.Rect = run.Rect.Moved(offset);
}

int TMarkupLayout::AnchorAt(TPoint point) const {
    for (const TMarkupLine& line : Lines)
        for (const TMarkupRun& run : line.Runs)
            if (const int anchor = PieceOf(run).Style.Anchor; anchor >= 0 && run.Rect.Contains(point))
                return anchor;
    return -1;
}

// Needs a real index: -1 would match the runs outside the anchors.
TRect TMarkupLayout::AnchorRect(int anchor) const {
    TRect bounds;
    for (const TMarkupLine& line : Lines)
        for (const TMarkupRun& run : line.Runs)
            if (PieceOf(run).Style.Anchor == anchor)
                bounds = bounds.Union(run.Rect);
    return bounds;
}

// For a finished layout only, since the stacker counts on a box that starts at 0.
void TMarkupLayout::Move(TPoint offset) {
    Box = Box.Moved(offset);
    for (TMarkupLine& line : Lines)
        line.Move(offset);
}

TMarkupLayout LayOutMarkup(std::wstring_view markup, TSize box, const TMarkupOptions& options) {
    TMarkupLayout layout{.Content = ReadMarkup(markup.substr(0, kMaxMarkupLength), options),
                         .Box = TRect(box),
                         .OutOfRect = markup.size() > kMaxMarkupLength};
    TLineStacker(layout, options).Run();
    return layout;
}

} // namespace vexo
