#pragma once

#include "imaging/pixel.h"
#include "imaging/png/codec/pixel_buffer.h"
#include "imaging/png/codec/png_colors.h"
#include "imaging/png/png_image.h"

#include <optional>

namespace vexo {

// Reads the pixels of a picture of any format as 32-bit ones. It is good until the picture changes.
class TPixelReader {
public:
    explicit TPixelReader(const TPngImage& picture) : FPixels(picture.Pixels()), FColors(picture.Document().Colors()) {}

    int Width() const { return FPixels.Width(); }
    int Height() const { return FPixels.Height(); }
    bool IsIndexed() const { return FPixels.BitsPerPixel() < 24; }

    // Pixels of this colour are transparent, whatever alpha At gives them.
    const std::optional<TBgra>& Key() const { return FColors.Key; }
    bool IsKey(TBgra pixel) const { return FColors.Key && SameColor(pixel, *FColors.Key); }

    TBgra At(int x, int y) const {
        if (FPixels.BitsPerPixel() == 32)
            return FPixels.Row32(y)[x];
        const TByteView row = FPixels.Row(y);
        const bool hasAlpha = FPixels.HasAlphaPlane();
        const std::uint8_t alpha = hasAlpha ? FPixels.AlphaRow(y)[x] : kOpaque;
        if (!IsIndexed())
            return {row[3 * x], row[3 * x + 1], row[3 * x + 2], alpha};
        const TBgra entry = FColors.ByIndex[CellAt(row, x, FPixels.BitsPerPixel())];
        return hasAlpha ? WithAlpha(entry, alpha) : entry;
    }

    // Into the top left corner of 32-bit pixels. The area must lie within the picture.
    void CopyTo(TPixelBuffer& target, const TRect& area) const {
        for (int y = 0; y < area.Height(); ++y) {
            for (int x = 0; x < area.Width(); ++x)
                target.Row32(y)[x] = At(area.left + x, area.top + y);
        }
    }

private:
    const TPixelBuffer& FPixels;
    TPngColors FColors;
};

} // namespace vexo
