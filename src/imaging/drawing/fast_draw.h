#pragma once

#include "base/win32.h"
#include "ui/graphics/color.h"
#include "ui/graphics/geometry.h"

#include <optional>

namespace vexo {

class TPngImage;

// Copies a part of an opaque picture, or of one with a colour key, without any blending. A 32-bit DIB receives opaque
// pixels and so takes no colour key. Each axis must be unscaled or come from a single pixel. Otherwise nothing is drawn
// and the result is false.
bool FastDrawPicture(HDC dc, const TPngImage& picture, const TRect& target, const TRect& source,
                     std::optional<TColor> colorKey = std::nullopt);

} // namespace vexo
