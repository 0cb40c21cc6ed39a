#pragma once

#include "base/win32.h"
#include "ui/graphics/geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Device-independent bitmaps in memory.

namespace vexo {

// The bytes of a row, which ends on a multiple of four.
constexpr std::size_t DibStride(int width, int bitsPerPixel) {
    return static_cast<std::size_t>((std::int64_t{width} * bitsPerPixel + 31) / 32 * 4);
}

// An uncompressed bitmap with room for the largest colour table.
struct TDibInfo {
    BITMAPINFOHEADER Header{};
    RGBQUAD Colors[256]{};

    static TDibInfo TopDown(TSize size, int bitsPerPixel);
    static TDibInfo BottomUp(TSize size, int bitsPerPixel);

    BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// The top rows of any bitmap as 0xAARRGGBB, from the top down; empty on failure. `size` has the bitmap's width.
std::vector<std::uint32_t> ReadPixels32(HBITMAP bitmap, TSize size);

} // namespace vexo
