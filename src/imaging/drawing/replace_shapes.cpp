/*
 * Draws rectangles, ellipses, rounded rectangles and lines so that a PNG canvas gets the right
 * alpha. The exported routines work out the bounds of a figure and pass them to DrawFigure with a
 * callback that makes the real GDI call; a DC that is no such canvas just gets that call. For a
 * canvas, CompositeShape reads the selected pen, brush and raster mode and picks a way to
 * composite. The callback draws with whatever tools the DC holds, so DrawPlain has to select its
 * plain ones before running it.
 */
#include "imaging/drawing/replacements.h"

#include "base/handle.h"
#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/compositing.h"
#include "imaging/drawing/dc_registry.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/drawing/real_gdi.h"
#include "ui/graphics/device_context.h"

#include <algorithm>
#include <span>

namespace vexo {
namespace {

// A Line ignores the brush. A Rectangle may take the shortcuts that rely on straight sides or on
// covered bounds; a Shape may not.
enum class TFigure { Line, Shape, Rectangle };

// The pen and the brush of a DC, as far as they draw anything.
struct TTools {
    LOGPEN Pen;
    LOGBRUSH Brush;

    bool HasPen() const { return Pen.lopnStyle != PS_NULL && Pen.lopnColor != clNone; }
    bool HasBrush() const { return Brush.lbStyle != BS_NULL && Brush.lbColor != clNone; }
    // A pattern brush cannot be rebuilt from a style and a colour, so DrawPlain keeps the selected
    // one.
    bool HasPattern() const { return HasBrush() && Brush.lbStyle != BS_SOLID && Brush.lbStyle != BS_HATCHED; }
};

// Draws with the same tools in plain colours, since GDI knows nothing of opacities and clNone.
bool DrawPlain(HDC dc, const TTools& tools, COLORREF penColor, const TGdiDrawing& draw) {
    const LOGPEN pen{tools.HasPen() ? tools.Pen.lopnStyle : PS_NULL, tools.Pen.lopnWidth, RgbOf(penColor)};
    const LOGBRUSH brush{tools.HasBrush() ? tools.Brush.lbStyle : BS_NULL, RgbOf(tools.Brush.lbColor),
                         tools.Brush.lbHatch};
    // Locals are destroyed in reverse order, so the selections must come after the handles: GDI
    // does not delete a pen that is still selected into a DC.
    const TGdiHandle<HPEN> plainPen(CreatePenIndirect(&pen));
    const TGdiHandle<HBRUSH> plainBrush(tools.HasPattern() ? nullptr : CreateBrushIndirect(&brush));
    const TSelectedObject withPen(dc, plainPen.Get());
    const TSelectedObject withBrush(dc, plainBrush ? plainBrush.Get() : GetCurrentObject(dc, OBJ_BRUSH));
    return draw();
}

// One opacity serves the whole figure when one tool is missing or both are equally opaque.
// Otherwise the opacity is decided pixel by pixel.
bool CompositeCopied(HDC dc, const TRect& box, const TTools& tools, const TGdiDrawing& draw) {
    const COLORREF penColor = tools.Pen.lopnColor;
    const std::uint8_t penOpacity = OpacityOfRgb(penColor);
    const std::uint8_t brushOpacity = OpacityOfRgb(tools.Brush.lbColor);
    if (!tools.HasPen() || !tools.HasBrush() || penOpacity == brushOpacity) {
        const auto drawPlain = [&] { return DrawPlain(dc, tools, penColor, draw); };
        return CompositeInk(dc, box, drawPlain, tools.HasPen() ? penOpacity : brushOpacity);
    }

    // The outline is drawn in a colour that the brush cannot have, so that the two can be told apart.
    const COLORREF marker = InvertedRgb(tools.Brush.lbColor);
    const auto drawMarked = [&] { return DrawPlain(dc, tools, marker, draw); };
    return CompositeInk(dc, box, drawMarked, [&](TBgra drawn) {
        const bool isOutline = SameColor(drawn, ColorToPixel(marker));
        return Premultiplied(isOutline ? WithAlpha(ColorToPixel(penColor), penOpacity)
                                       : WithAlpha(drawn, brushOpacity));
    });
}

// A rectangle without a brush touches nothing inside its outline. Compositing the four bands along its sides, each with
// the drawing clipped to it, spares the scratch copies of the whole inside, which for a window's border are megabytes.
bool CompositeOutline(HDC dc, const TRect& bounds, int reach, const TTools& tools, const TGdiDrawing& draw) {
    // For bounds of 0, 0, 100, 50 and a reach of 2, outer is -2, -2, 102, 52 and inner is 2, 2,
    // 98, 48.
    const TRect outer = bounds.Inflated(reach, reach);
    const TRect inner = bounds.Inflated(-reach, -reach);
    if (inner.IsEmpty())
        return CompositeCopied(dc, outer, tools, draw);
    // The top and bottom bands take the corners, the side bands just the rows between. If bands
    // overlapped, a translucent pen would be composited twice there.
    const TRect bands[] = {{outer.left, outer.top, outer.right, inner.top},
                           {outer.left, inner.bottom, outer.right, outer.bottom},
                           {outer.left, inner.top, inner.left, inner.bottom},
                           {inner.right, inner.top, outer.right, inner.bottom}};
    return std::ranges::all_of(bands, [&](const TRect& band) {
        // IntersectClipRect can only narrow the clip region. Unless the state is restored after a
        // band, the next one, which shares no pixel with it, would be clipped to nothing.
        const TSavedDC saved(dc);
        IntersectClipRect(dc, band.left, band.top, band.right, band.bottom);
        return CompositeCopied(dc, band, tools, draw);
    });
}

// A pen or brush that cannot be described ends the call with nothing drawn.
bool CompositeShape(HDC dc, const TRect& bounds, TFigure figure, const TGdiDrawing& draw) {
    const auto pen = DescribeObject<LOGPEN>(GetCurrentObject(dc, OBJ_PEN));
    const auto brush = DescribeObject<LOGBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
    if (!pen || !brush)
        return false;
    TTools tools{*pen, figure == TFigure::Line ? LOGBRUSH{BS_NULL} : *brush};
    const int mode = GetROP2(dc);

    // A brush of clNone without an outline clears the shape. With a null pen this holds in any
    // raster mode, but a pen that is merely clNone counts as absent only in copy mode.
    if (tools.Brush.lbStyle != BS_NULL && tools.Brush.lbColor == clNone &&
        (pen->lopnStyle == PS_NULL || (mode == R2_COPYPEN && !tools.HasPen()))) {
        tools.Brush.lbColor = clBlack; // which GDI draws with alpha 0
        return DrawPlain(dc, tools, clBlack, draw);
    }

    // A width of 0 means one pixel to GDI, so the reach is at least 2; a width of 5 gives 6.
    const int reach = std::max<int>(pen->lopnWidth.x, 1) + 1;
    const TRect box = bounds.Normalized().Inflated(reach, reach);
    if (mode == R2_COPYPEN && figure == TFigure::Rectangle && !tools.HasBrush())
        return CompositeOutline(dc, bounds.Normalized(), reach, tools, draw);
    if (mode == R2_COPYPEN)
        return CompositeCopied(dc, box, tools, draw);

    // In modes such as R2_XORPEN the result depends on the pixels already there, so the ink cannot
    // be worked out apart from its background.
    const auto drawPlain = [&] { return DrawPlain(dc, tools, pen->lopnColor, draw); };
    // These modes set or invert the pixels they touch, whatever colours the tools have.
    const bool coversAll = mode == R2_BLACK || mode == R2_NOT || mode == R2_WHITE;
    if (figure != TFigure::Rectangle || !coversAll || !tools.HasBrush())
        return CompositeChanges(dc, box, drawPlain);
    const bool drawn = drawPlain();
    // The repair keeps to the bounds, since the margin of the wider box may hold pixels that were
    // not drawn on.
    RepairDCAlpha(dc, bounds.Normalized(), TAlphaRepair::ForceOpaque);
    return drawn;
}

BOOL DrawFigure(HDC dc, const TRect& bounds, TFigure figure, const TGdiDrawing& draw) {
    return IsPngAlphaDC(dc) ? CompositeShape(dc, bounds, figure, draw) : draw();
}

// Needs at least one point, as minmax is undefined for an empty range. Right and bottom are the
// largest coordinates, not one past them: a line from 3, 5 to 10, 5 has no height until
// CompositeShape inflates it by 2, to 1, 3, 12, 7.
TRect BoundsOf(std::span<const POINT> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &POINT::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &POINT::y);
    return TRect(left.x, top.y, right.x, bottom.y);
}

} // namespace

BOOL WINAPI Rd_Rectangle(HDC dc, int x1, int y1, int x2, int y2) {
    return DrawFigure(dc, {x1, y1, x2, y2}, TFigure::Rectangle,
                      [&] { return RealGdi().Rectangle(dc, x1, y1, x2, y2); });
}

// The corners of the bounds stay untouched, so making the whole of the bounds opaque would spoil
// them.
BOOL WINAPI Rd_Ellipse(HDC dc, int x1, int y1, int x2, int y2) {
    return DrawFigure(dc, {x1, y1, x2, y2}, TFigure::Shape, [&] { return RealGdi().Ellipse(dc, x1, y1, x2, y2); });
}

BOOL WINAPI Rd_RoundRect(HDC dc, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    return DrawFigure(dc, {x1, y1, x2, y2}, TFigure::Shape,
                      [&] { return RealGdi().RoundRect(dc, x1, y1, x2, y2, cornerWidth, cornerHeight); });
}

BOOL WINAPI Rd_LineTo(HDC dc, int x, int y) {
    // The line starts at the current position, which has to be read before LineTo moves it.
    TPoint from;
    GetCurrentPositionEx(dc, &from);
    return DrawFigure(dc, TRect(from.x, from.y, x, y), TFigure::Line, [&] { return RealGdi().LineTo(dc, x, y); });
}

BOOL WINAPI Rd_Polyline(HDC dc, const POINT* points, int count) {
    const auto draw = [&] { return RealGdi().Polyline(dc, points, count); };
    // Windows judges such arguments itself, and BoundsOf must not get an empty list.
    if (!points || count <= 0)
        return draw();
    return DrawFigure(dc, BoundsOf({points, static_cast<std::size_t>(count)}), TFigure::Line, draw);
}

} // namespace vexo
