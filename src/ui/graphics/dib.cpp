/*
 * Fills in the headers of uncompressed bitmaps and uses one to have GDI convert a bitmap's rows to
 * 32 bits a pixel.
 */
#include "ui/graphics/dib.h"

#include "ui/graphics/device_context.h"

namespace vexo {

TDibInfo TDibInfo::BottomUp(TSize size, int bitsPerPixel) {
    TDibInfo info;
    info.Header.biSize = sizeof info.Header;
    info.Header.biWidth = size.cx;
    info.Header.biHeight = size.cy;
    info.Header.biPlanes = 1;
    info.Header.biBitCount = static_cast<WORD>(bitsPerPixel);
    return info;
}

TDibInfo TDibInfo::TopDown(TSize size, int bitsPerPixel) {
    // A negative height marks rows that run from the top down.
    return BottomUp(TSize(size.cx, -size.cy), bitsPerPixel);
}

std::vector<std::uint32_t> ReadPixels32(HBITMAP bitmap, TSize size) {
    const auto description = DescribeObject<BITMAP>(bitmap);
    if (!description || description->bmWidth != size.cx || description->bmHeight < size.cy)
        return {};
    const int height = description->bmHeight;
    const auto width = static_cast<std::size_t>(size.cx);
    std::vector<std::uint32_t> pixels(width * height);
    TDibInfo info = TDibInfo::TopDown(TSize(size.cx, height), 32);
    if (GetDIBits(TWindowDC().Handle(), bitmap, 0, height, pixels.data(), info.Get(), DIB_RGB_COLORS) != height)
        return {};
    // The whole bitmap was read, top row first, so cutting the tail leaves the top rows: of 32 by
    // 64 with a size of 32 by 32, the first 1024 pixels remain.
    pixels.resize(width * size.cy);
    return pixels;
}

} // namespace vexo
