/*
 * Answers from bit depth and colour type alone what a picture's rows look like, in the file and
 * once decoded.
 */
#include "imaging/png/codec/png_header.h"

#include <algorithm>
#include <bit>

namespace vexo {

using enum TPngColorType;

bool TPngHeader::IsValidFormat() const {
    if (BitDepth > 16 || BitDepth < 1 || !std::has_single_bit(static_cast<unsigned>(BitDepth)))
        return false;
    switch (ColorType) {
    case Gray: return true;
    case Palette: return BitDepth <= 8;
    case Rgb:
    case GrayAlpha:
    case Rgba: return BitDepth >= 8;
    }
    // Reached when ColorType holds a number outside the enumeration, such as 5.
    return false;
}

int TPngHeader::Channels() const {
    // GrayAlpha gives 1 + 1 = 2, Rgba 3 + 1 = 4.
    return (UsesColorTable() ? 1 : 3) + (HasAlphaChannel() ? 1 : 0);
}

int TPngHeader::StoredBitsPerPixel() const {
    if (!UsesColorTable())
        return 24;
    // GDI has no bitmaps of two bits a pixel.
    return BitDepth == 2 ? 4 : std::min(BitDepth, 8);
}

} // namespace vexo
