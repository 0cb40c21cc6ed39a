#pragma once

// Blocks of pixels on their way between buffers of 24 and 32 bits a pixel.

#include "imaging/pixel.h"
#include "imaging/png/codec/pixel_buffer.h"
#include "ui/graphics/geometry.h"

#include <optional>

namespace vexo {

struct TCopyRect {
    TRect Source;
    TPoint Target;

    bool operator==(const TCopyRect&) const = default;
};

// What of the block lies within both pictures; nothing when that is no pixel.
std::optional<TCopyRect> ClipCopyRect(TSize sourceSize, TSize targetSize, const TCopyRect& block);

struct TPixelConversion {
    bool Gray = false;
    bool Premultiply = false;
    // Pixels of this colour become transparent.
    std::optional<TBgra> ColorKey;
};

// Both copy what ClipCopyRect leaves of the block.

// From 24 or 32 bits to 32. Alpha comes from the source's alpha plane, else from its fourth bytes, else it is 255. A
// source of no bits a pixel, an alpha plane alone, leaves the target's colours as they are.
// A 32-bit buffer may be converted onto itself; TPixelBuffer::WidenTo32 does that for a 24-bit one.
void ConvertPixelsTo32(const TPixelBuffer& source, TPixelBuffer& target, const TCopyRect& block,
                       const TPixelConversion& conversion = {});

// Whether any 32-bit pixel of the part of this size in the top left corner has an alpha other than 0.
bool HasAnyAlpha(const TPixelBuffer& pixels, TSize size);

// From 32 bits into whichever the target has of 24-bit rows and an alpha plane; a target of no bits a pixel is an
// alpha plane alone.
void SplitPixels32(const TPixelBuffer& source, TPixelBuffer& target, const TCopyRect& block);

} // namespace vexo
