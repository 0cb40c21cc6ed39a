#pragma once

// A picture whose every pixel says where it lies, so that a drawn pixel shows where it came from.

#include "imaging/png/png_image.h"
#include "ui/graphics/bitmap.h"

#include <cstdint>
#include <memory>

namespace vexo {

constexpr TColor CoordinateColor(int x, int y) {
    return RgbColor(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200);
}

inline TPngImagePtr CoordinatePicture(TSize size) {
    auto picture = std::make_shared<TPngImage>();
    picture->InitBlank(TPngColorType::Rgb, 8, size.cx, size.cy);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            picture->SetPixel(x, y, CoordinateColor(x, y));
    }
    return picture;
}

inline std::unique_ptr<TBitmap> BlackBitmap(TSize size) {
    auto bitmap = std::make_unique<TBitmap>(size, TPixelFormat::pf24bit);
    bitmap->Canvas().Brush().SetColor(clBlack);
    bitmap->Canvas().FillRect(TRect(size));
    return bitmap;
}

} // namespace vexo
