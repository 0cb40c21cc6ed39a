#pragma once

#include "ui/graphics/color.h"
#include "ui/graphics/geometry.h"

namespace vexo {

class TBitmap;
class TCanvas;

enum class TGradientDirection { TopToBottom, LeftToRight };

// A gradient or, with equal colours, a flat fill. Either colour may have an opacity, be clNone, or be clDefault, which
// stands for the other one.
void FillGradientRect(TCanvas& canvas, const TRect& rect, TColor startColor, TColor endColor,
                      TGradientDirection direction = TGradientDirection::TopToBottom);

// A pf32bit bitmap keeps its format and its fourth bytes; any other becomes pf24bit. A device-dependent one is left
// alone unless `force24`.
void GrayBitmap(TBitmap& bitmap, bool force24 = false);

} // namespace vexo
