#include "imaging/drawing/replacements.h"

#include "base/handle.h"
#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/compositing.h"
#include "imaging/drawing/dc_registry.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/drawing/real_gdi.h"
#include "ui/graphics/device_context.h"

namespace vexo {
namespace {

using enum TAlphaRepair;

// A small number in the place of a brush is a system colour's index plus one.
HBRUSH RealBrush(HBRUSH brush) {
    const auto number = reinterpret_cast<UINT_PTR>(brush);
    return number >= 1 && number <= COLOR_MENUBAR + 1 ? GetSysColorBrush(static_cast<int>(number) - 1) : brush;
}

bool HasColor(const LOGBRUSH& brush) {
    return brush.lbStyle == BS_SOLID || brush.lbStyle == BS_HATCHED;
}

// GDI would take some opacities for palette references, so it is given a brush without one.
bool PaintWithBrush(HDC dc, const TRect& area, HBRUSH brush, LOGBRUSH description, decltype(&::FillRect) paint) {
    const std::uint8_t opacity = OpacityOfRgb(description.lbColor);
    description.lbColor = RgbOf(description.lbColor);
    const TGdiHandle<HBRUSH> plain(HasColor(description) ? CreateBrushIndirect(&description) : nullptr);
    const auto draw = [&] { return paint(dc, &area, plain ? plain.Get() : brush) != 0; };
    return CompositeInk(dc, area.Normalized(), draw, opacity);
}

} // namespace

int WINAPI Rd_FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    const auto description = DescribeObject<LOGBRUSH>(RealBrush(brush));
    if (!description || !rect)
        return 0;
    if (description->lbColor == clNone)
        return 1;
    if (!IsPngAlphaDC(dc))
        return RealGdi().FillRect(dc, rect, brush);

    if (description->lbStyle == BS_NULL)
        return RasterOperation(dc, *rect, BLACKNESS);
    if (HasColor(*description) && OpacityOfRgb(description->lbColor) != kOpaque) {
        BlendColor(dc, *rect, description->lbColor);
        return 1;
    }
    if (description->lbStyle != BS_SOLID)
        return PaintWithBrush(dc, *rect, RealBrush(brush), *description, RealGdi().FillRect);

    // Inverting the opposite colour gives the wanted one, and turns alpha 0 into 255.
    const TGdiHandle<HBRUSH> opposite(CreateSolidBrush(InvertedRgb(description->lbColor)));
    return RealGdi().FillRect(dc, rect, opposite.Get()) && RasterOperation(dc, *rect, DSTINVERT);
}

int WINAPI Rd_FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!IsPngAlphaDC(dc))
        return RealGdi().FrameRect(dc, rect, brush);
    const auto description = DescribeObject<LOGBRUSH>(RealBrush(brush));
    if (!description || !rect)
        return 0;
    return description->lbColor == clNone ||
           PaintWithBrush(dc, *rect, RealBrush(brush), *description, RealGdi().FrameRect);
}

BOOL WINAPI Rd_DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
    const auto draw = [&] { return RealGdi().DrawEdge(dc, rect, edge, flags) != FALSE; };
    return IsPngAlphaDC(dc) && rect ? CompositeInk(dc, TRect(*rect), draw, kOpaque) : draw();
}

BOOL WINAPI Rd_DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state) {
    const auto draw = [&] { return RealGdi().DrawFrameControl(dc, rect, type, state) != FALSE; };
    if (!IsPngAlphaDC(dc) || !rect)
        return draw();

    const TRect area = *rect;
    if (type == DFC_BUTTON && (state & DFCS_BUTTONRADIO) != 0)
        return CompositeInk(dc, area, draw, kOpaque);
    if (!draw())
        return FALSE;
    RepairDCAlpha(dc, area, ForceOpaque);
    return TRUE;
}

COLORREF WINAPI Rd_SetPixel(HDC dc, int x, int y, COLORREF color) {
    if (!IsPngAlphaDC(dc))
        return RealGdi().SetPixel(dc, x, y, color);
    const COLORREF result = RealGdi().SetPixel(dc, x, y, RgbOf(color));
    if (result != CLR_INVALID)
        RepairDCAlpha(dc, TRect::FromBounds(x, y, 1, 1), Invert);
    return result;
}

} // namespace vexo
