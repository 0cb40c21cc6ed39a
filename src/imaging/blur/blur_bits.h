#pragma once

#include "imaging/pixel.h"

#include <span>

namespace vexo {

// Blurs top-down rows of pixels in place, all four bytes alike, reaching twice the radius to each side. When memory
// runs out the pixels stay as they are. Any thread may call it.
void BlurBits32(std::span<TBgra> pixels, int width, int height, int radius);

} // namespace vexo
