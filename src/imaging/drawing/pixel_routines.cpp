#include "imaging/drawing/pixel_routines.h"

#include <algorithm>
#include <array>

namespace vexo {
namespace {

constexpr int kBytesPer24 = 3;

void ReadRow(const TPixelBuffer& source, int left, int y, std::span<TBgra> row) {
    if (source.BitsPerPixel() == 32) {
        const std::span<const TBgra> pixels = source.Row32(y).subspan(left, row.size());
        if (pixels.data() != row.data())
            std::ranges::copy(pixels, row.begin());
    } else if (source.BitsPerPixel() == 24) {
        const std::uint8_t* bytes = source.Row(y).subspan(left * kBytesPer24, row.size() * kBytesPer24).data();
        for (TBgra& pixel : row) {
            pixel = {bytes[0], bytes[1], bytes[2], kOpaque};
            bytes += kBytesPer24;
        }
    } else {
        for (TBgra& pixel : row)
            pixel.Alpha = kOpaque;
    }
    if (source.HasAlphaPlane())
        std::ranges::transform(row, source.AlphaRow(y).subspan(left), row.begin(), WithAlpha);
}

TBgra Converted(TBgra pixel, const TPixelConversion& conversion) {
    if (conversion.ColorKey && SameColor(pixel, *conversion.ColorKey))
        return conversion.Gray || conversion.Premultiply ? TBgra{} : WithAlpha(pixel, 0);
    if (conversion.Gray)
        pixel = Grayed(pixel);
    return conversion.Premultiply ? Premultiplied(pixel) : pixel;
}

std::optional<TCopyRect> Clip(const TPixelBuffer& source, const TPixelBuffer& target, const TCopyRect& block) {
    return ClipCopyRect({source.Width(), source.Height()}, {target.Width(), target.Height()}, block);
}

} // namespace

std::optional<TCopyRect> ClipCopyRect(TSize sourceSize, TSize targetSize, const TCopyRect& block) {
    const TPoint shift = block.Target - block.Source.TopLeft();
    const TRect source = block.Source.Intersection(TRect(sourceSize)).Intersection(TRect(targetSize).Moved(-shift));
    if (source.IsEmpty())
        return std::nullopt;
    return TCopyRect{source, source.TopLeft() + shift};
}

void ConvertPixelsTo32(const TPixelBuffer& source, TPixelBuffer& target, const TCopyRect& block,
                       const TPixelConversion& conversion) {
    const std::optional<TCopyRect> part = Clip(source, target, block);
    for (int y = 0; part && y < part->Source.Height(); ++y) {
        const std::span<TBgra> row = target.Row32(part->Target.y + y).subspan(part->Target.x, part->Source.Width());
        ReadRow(source, part->Source.left, part->Source.top + y, row);
        if (conversion.Gray || conversion.Premultiply || conversion.ColorKey) {
            for (TBgra& pixel : row)
                pixel = Converted(pixel, conversion);
        }
    }
}

bool HasAnyAlpha(const TPixelBuffer& pixels, TSize size) {
    for (int y = 0; y < size.cy; ++y) {
        if (std::ranges::any_of(pixels.Row32(y).first(size.cx), &TBgra::Alpha))
            return true;
    }
    return false;
}

void SplitPixels32(const TPixelBuffer& source, TPixelBuffer& target, const TCopyRect& block) {
    const std::optional<TCopyRect> part = Clip(source, target, block);
    for (int y = 0; part && y < part->Source.Height(); ++y) {
        const auto row = source.Row32(part->Source.top + y).subspan(part->Source.left, part->Source.Width());
        if (target.HasAlphaPlane())
            std::ranges::transform(row, target.AlphaRow(part->Target.y + y).begin() + part->Target.x, &TBgra::Alpha);
        if (target.BitsPerPixel() != 24)
            continue;
        auto bytes = target.Row(part->Target.y + y).begin() + part->Target.x * kBytesPer24;
        for (const TBgra pixel : row)
            bytes = std::ranges::copy(std::array{pixel.Blue, pixel.Green, pixel.Red}, bytes).out;
    }
}

} // namespace vexo
