#pragma once

// GDI writes alpha 0 into every pixel that it draws on a 32-bit DIB. These put that right with raster operations, which
// respect the DC's clipping and origin and do work on all 32 bits.

#include "base/win32.h"
#include "ui/graphics/geometry.h"

namespace vexo {

enum class TAlphaRepair {
    Invert,      // For an area of which GDI has just drawn every pixel.
    ForceOpaque, // For any area.
};

// Makes the area opaque and keeps its colours.
void RepairDCAlpha(HDC dc, const TRect& area, TAlphaRepair repair);

// Runs a raster operation that needs no source, such as BLACKNESS (all bits clear) or WHITENESS (all bits set).
bool RasterOperation(HDC dc, const TRect& area, DWORD operation);

} // namespace vexo
