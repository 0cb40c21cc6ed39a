#include "skin/window/form_outline.h"

#include <array>
#include <cstdlib>

namespace vexo {
namespace {

// The rectangle along whose edges the pen runs.
TRect BorderPath(const TRect& form, const TBorderLines& lines) {
    const int reach = lines.Width() < 0 ? lines.Width() + 1 : lines.Width();
    TRect path = form.Inflated(reach, reach);
    // A wide pen spreads to both sides of its path.
    if (std::abs(reach) > 1) {
        const int inward = (reach - 1) / 2;
        path = TRect(path.left + reach / 2, path.top + reach / 2, path.right - inward, path.bottom - inward);
    }
    return path;
}

// Moves the sides that have no line, and their corners, to where the canvas does not show them.
TRect WithoutUnwantedSides(const TRect& path, const TRect& visible, const TBorderLines& lines,
                           const TEllipseSize& corners) {
    const int pen = std::abs(lines.Width());
    const TRect outside = visible.Union(path).Inflated(pen + corners.Width() / 2, pen + corners.Height() / 2);
    return TRect(lines.Left() ? path.left : outside.left, lines.Top() ? path.top : outside.top,
                 lines.Right() ? path.right : outside.right, lines.Bottom() ? path.bottom : outside.bottom);
}

} // namespace

TGdiHandle<HRGN> MakeWindowRegion(TSize window, const TEllipseSize& corners) {
    const int w = window.cx;
    const int h = window.cy;
    const int dx = corners.Width();
    const int dy = corners.Height();
    if (corners.Ellipse())
        return TGdiHandle<HRGN>(CreateRoundRectRgn(0, 0, w + 1, h + 1, dx, dy));
    const auto points =
        std::to_array<POINT>({{dx, 0}, {w - dx, 0}, {w, dy}, {w, h - dy}, {w - dx, h}, {dx, h}, {0, h - dy}, {0, dy}});
    return TGdiHandle<HRGN>(CreatePolygonRgn(points.data(), static_cast<int>(points.size()), WINDING));
}

void DrawBorderLines(TCanvas& canvas, const TRect& form, const TBorderLines& lines, const TEllipseSize& corners) {
    if (!lines.IsDrawn() || lines.Color() == clNone)
        return;
    canvas.Pen().SetStyle(TPenStyle::psSolid);
    canvas.Pen().SetColor(lines.Color());
    canvas.Pen().SetWidth(std::abs(lines.Width()));
    canvas.Brush().SetStyle(TBrushStyle::bsClear);

    const TRect path = WithoutUnwantedSides(BorderPath(form, lines), canvas.ClipRect(), lines, corners);
    if (corners.IsSet())
        canvas.RoundRect(path, corners.Width(), corners.Height());
    else
        canvas.Rectangle(path);
}

} // namespace vexo
