#pragma once

// Two ways to let GDI draw on a DC with alpha. In both GDI draws on the DC itself, so that its origin, clipping, modes
// and current position all apply; the pixels are then put right through scratch pictures.

#include "base/win32.h"
#include "imaging/pixel.h"
#include "ui/graphics/geometry.h"

#include <functional>

namespace vexo {

// Draws with GDI, within the box, and says whether that worked.
using TGdiDrawing = std::function<bool()>;
// Turns a pixel that GDI has drawn over white into the premultiplied one that is meant.
using TShading = std::function<TBgra(TBgra drawn)>;

// Blends what is drawn over what the DC holds. For drawing that does not depend on what is there.
bool CompositeInk(HDC dc, const TRect& box, const TGdiDrawing& draw, const TShading& shade);
// The same, with every drawn pixel in its own colour.
bool CompositeInk(HDC dc, const TRect& box, const TGdiDrawing& draw, std::uint8_t opacity);

// Makes opaque every pixel that the drawing changes. For raster modes that combine with what is there.
bool CompositeChanges(HDC dc, const TRect& box, const TGdiDrawing& draw);

// Covers the area with a colour, at the opacity in its high byte.
void BlendColor(HDC dc, const TRect& area, COLORREF color);

// Whether every visible pixel of the box is opaque.
bool IsBoxOpaque(HDC dc, const TRect& box);

} // namespace vexo
