#include "imaging/drawing/alpha_repair.h"

#include "imaging/drawing/real_gdi.h"
#include "ui/graphics/device_context.h"

namespace vexo {

// A white brush covers the three colour bytes and not the fourth; DSTINVERT covers all four.
void RepairDCAlpha(HDC dc, const TRect& area, TAlphaRepair repair) {
    const TSelectedObject white(dc, GetStockObject(WHITE_BRUSH));
    if (repair == TAlphaRepair::ForceOpaque)
        RealGdi().BitBlt(dc, area.left, area.top, area.Width(), area.Height(), dc, area.left, area.top, MERGECOPY);
    RasterOperation(dc, area, PATINVERT);
    RasterOperation(dc, area, DSTINVERT);
}

bool RasterOperation(HDC dc, const TRect& area, DWORD operation) {
    return PatBlt(dc, area.left, area.top, area.Width(), area.Height(), operation);
}

} // namespace vexo
