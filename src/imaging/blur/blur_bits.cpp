#include "imaging/blur/blur_bits.h"

#include "base/exception.h"
#include "imaging/blur/gaussian_blur.h"

#include <algorithm>
#include <climits>

namespace vexo {

void BlurBits32(std::span<TBgra> pixels, int width, int height, int radius) {
    if (std::int64_t{width} * height > std::ssize(pixels))
        return;
    Guarded([&] {
        TImageData data =
            ImageDataInit(width, height, 0, TImageFormat::Bits32, reinterpret_cast<std::uint8_t*>(pixels.data()));
        data.HasAlpha = false;
        ImageDataGaussianBlur(data, data, 2 * std::clamp(radius, 0, SHRT_MAX), radius);
    });
}

} // namespace vexo
