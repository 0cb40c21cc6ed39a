#include "imaging/blur/gaussian_blur.h"
#include "imaging/png/png_image.h"

#include <algorithm>

namespace vexo {
namespace {

// One pass of the 3 x 3 smoothing over one byte of each pixel, in place.
void SmoothChannel(std::span<std::uint8_t> bytes, int stride, int pixelSize, const TRect& area) {
    const auto at = [&](LONG x, LONG y) -> std::uint8_t& {
        return bytes[std::clamp(y, area.top, area.bottom - 1) * stride +
                     std::clamp(x, area.left, area.right - 1) * pixelSize];
    };
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            const int corners =
                at(x - 1, y - 1) / 2 + at(x + 1, y - 1) / 2 + at(x - 1, y + 1) / 2 + at(x + 1, y + 1) / 2;
            const int sides = at(x, y - 1) + at(x - 1, y) + at(x + 1, y) + at(x, y + 1);
            at(x, y) = static_cast<std::uint8_t>((corners + sides + 2 * at(x, y)) / 8);
        }
    }
}

} // namespace

TRect TPngImage::BlurArea(const TRect& area) const {
    const TSize size(area.Width() != 0 ? area.Width() : Width(), area.Height() != 0 ? area.Height() : Height());
    return TRect(area.TopLeft(), size).Intersection(TRect(Size()));
}

void TPngImage::Blur(int radius, const TRect& area) {
    if (!CanUseSSEBlur()) {
        BoxBlur(radius, area);
        return;
    }
    const TRect part = BlurArea(area);
    if (radius == 0 || !ConvertTo32() || part.IsEmpty())
        return;
    TImageData whole = ImageDataInit(Width(), Height(), 0, TImageFormat::Bits32, OwnPixels().Bits().data());
    whole.HasAlpha = false;
    TImageData view = ImageDataSubImage(whole, part.left, part.top, part.Width(), part.Height());
    ImageDataGaussianBlur(view, view, radius, radius / 2.0);
    Changed();
}

void TPngImage::BoxBlur(int passes, const TRect& area) {
    const TRect part = BlurArea(area);
    if (passes < 1 || part.IsEmpty() || Pixels().Empty() || (BitsPerPixel() < 24 && !ConvertTo32()))
        return;
    TPixelBuffer& pixels = OwnPixels();
    const int pixelSize = BitsPerPixel() / 8;
    for (int pass = 0; pass < passes; ++pass) {
        for (int channel = 0; channel < pixelSize; ++channel)
            SmoothChannel(pixels.Bits().subspan(channel), RowStride(), pixelSize, part);
        if (pixels.HasAlphaPlane())
            SmoothChannel(pixels.AlphaPlane(), Width(), 1, part);
    }
    Changed();
}

} // namespace vexo
