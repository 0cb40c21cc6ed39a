/*
 * Paints a finished layout from back to front: the ground, then for each line its fill, its runs
 * and its rule, and last the focus rectangle. DrawMarkup makes a canvas of its own over the same
 * device context, and the helpers share it. They count on a clear brush between runs, and on the
 * run's font being applied before its text is drawn. A colour of clNone paints nothing.
 */
#include "skin/html/markup_drawing.h"

#include "base/handle.h"
#include "skin/html/text_gauge.h"

#include <vector>

namespace vexo {
namespace {

constexpr int kZigZagStep = 2;
constexpr int kGroundOverhang = 2;
constexpr int kTenthsPerDegree = 10;

void Fill(TCanvas& canvas, const TRect& rect, const TMarkupFill& fill) {
    if (fill.From != clNone)
        FillGradientRect(canvas, rect, fill.From, fill.To, fill.Direction);
}

void DrawTurnedText(TCanvas& canvas, const TRect& rect, std::wstring_view text, int angle) {
    LOGFONTW description = DescribeObject<LOGFONTW>(canvas.Font().Handle()).value_or(LOGFONTW{});
    // GDI counts angles in tenths of a degree, so 45 becomes 450.
    description.lfEscapement = description.lfOrientation = angle * kTenthsPerDegree;
    const TGdiHandle<HFONT> font(CreateFontIndirectW(&description));
    // Declared after the font and so destroyed first: a font must not be deleted while it is
    // selected.
    const TSelectedObject selected(canvas.Handle(), font.Get());
    canvas.TextRect(rect, text, kRunFlags);
}

void DrawRunText(TCanvas& canvas, const TRect& rect, std::wstring_view text, TColor color, int angle) {
    if (color == clNone)
        return;
    canvas.Font().SetColor(color);
    if (angle != 0)
        DrawTurnedText(canvas, rect, text, angle);
    else
        canvas.TextRect(rect, text, kRunFlags);
}

void DrawZigZag(TCanvas& canvas, int left, int right, int bottom) {
    std::vector<TPoint> points;
    // The step is also the bit that tells high points from low ones, so it must be a power of two.
    // From 5 to 11 with a bottom of 20, x takes 4, 6, 8 and 10, and y takes 19, 17, 19 and 17.
    for (int x = left & ~1; x <= right; x += kZigZagStep)
        points.emplace_back(x, bottom - 1 - (x & kZigZagStep));
    canvas.Pen().SetColor(clRed);
    canvas.Polyline(points);
}

void DrawCircle(TCanvas& canvas, const TRect& rect, TColor color) {
    canvas.Pen().SetColor(color);
    canvas.Brush().SetColor(color);
    canvas.Ellipse(rect);
    // Back to the clear brush that DrawMarkup sets before the first line.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
}

void DrawStyledText(TCanvas& canvas, const TMarkupRun& run, const TMarkupStyle& style, const TMarkupEffects& effects) {
    Fill(canvas, run.Rect, {style.Background});
    style.Font.ApplyTo(canvas.Font());
    // The shadow goes first, so that the text covers it.
    if (style.Shadow) {
        const TRect shadow = run.Rect.Moved(effects.ShadowOffset, effects.ShadowOffset);
        DrawRunText(canvas, shadow, run.Text, effects.ShadowColor, style.Angle);
    }
    DrawRunText(canvas, run.Rect, run.Text, style.Font.Color, style.Angle);
}

void DrawLine(TCanvas& canvas, const TMarkupLayout& layout, const TMarkupLine& line, const TMarkupEffects& effects) {
    const TRect& box = layout.Box;
    Fill(canvas, TRect(box.left, line.Rect.top, box.right, line.Rect.bottom), line.Format.Fill);
    for (const TMarkupRun& run : line.Runs) {
        // A run that starts inside the box and reaches past its edge is still drawn.
        if (run.Rect.left >= box.right)
            continue;
        const TMarkupPiece& piece = layout.PieceOf(run);
        switch (piece.Kind) {
        case TPieceKind::Icon:
        case TPieceKind::Backdrop: piece.Icon.Draw(canvas.Handle(), run.Rect.TopLeft()); break;
        case TPieceKind::SquareMarker: Fill(canvas, run.Rect, {piece.Style.Font.Color}); break;
        case TPieceKind::CircleMarker: DrawCircle(canvas, run.Rect, piece.Style.Font.Color); break;
        default: DrawStyledText(canvas, run, piece.Style, effects);
        }
        if (piece.Kind == TPieceKind::Text && piece.Style.Error)
            DrawZigZag(canvas, run.Rect.left, std::min(run.Rect.right, box.right), line.Rect.bottom);
    }
    if (line.Rule)
        Fill(canvas, TRect::FromBounds(box.left, line.Rect.bottom + 1, box.Width(), 1), {*line.Rule});
}

} // namespace

void DrawMarkup(TCanvas& canvas, const TMarkupLayout& layout, const TMarkupEffects& effects) {
    {
        // Locals go in reverse order: the own canvas first, then the saved state, and both before
        // Changed is called.
        const TSavedCanvas saved(canvas);
        TCanvas own(canvas.Handle());
        own.Brush().SetStyle(TBrushStyle::bsClear);

        TRect ground = layout.Box;
        ground.left -= kGroundOverhang;
        Fill(own, ground, layout.Content.Ground);
        for (const TMarkupLine& line : layout.Lines)
            DrawLine(own, layout, line, effects);
        if (effects.FocusAnchor >= 0)
            own.DrawFocusRect(layout.AnchorRect(effects.FocusAnchor));
    }
    canvas.Changed();
}

} // namespace vexo
