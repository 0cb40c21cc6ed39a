#pragma once

// Draws a picture into a rectangle of any size while its corners keep their own. Margins that do not fit into the
// picture or the rectangle shrink in proportion. A null or empty graphic draws nothing.

#include "base/win32.h"

#include "imaging/drawing/design_rect.h"
#include "imaging/drawing/nine_grid.h"
#include "ui/graphics/geometry.h"

#include <cstdint>

namespace vexo {

class TCanvas;
class TGraphic;

// Source over destination, by the alpha of each pixel.
constexpr BLENDFUNCTION SourceOver(std::uint8_t opacity) {
    return {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
}

// Any graphic. Without margins it is simply stretched, unless the mode is sdmFill.
void DrawSuperStretch(TCanvas& canvas, TGraphic* graphic, const TRect& rect, const TDesignRect& design);
void DrawSuperStretch(HDC dc, TGraphic* graphic, const TRect& rect, const TDesignRect& design);

// With the opacity of the blend function. Only a TPngImage, a TRdgImage or a TBitmap can be cut into pieces, and on a
// bare DC it always is.
void DrawSuperStretchEx(BLENDFUNCTION blend, TCanvas& canvas, TGraphic* graphic, const TRect& rect,
                        const TDesignRect& design);
void DrawSuperStretchEx(BLENDFUNCTION blend, HDC dc, TGraphic* graphic, const TRect& rect, const TDesignRect& design);

// The nine pieces and nothing else.
void SuperStretchPaint(BLENDFUNCTION blend, HDC dc, TGraphic& graphic, const TRect& rect, const TNineGrid& grid);

} // namespace vexo
