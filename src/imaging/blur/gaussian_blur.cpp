#include "imaging/blur/gaussian_blur.h"

#include <cpuid.h>
#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace vexo {
namespace {

constexpr double kMinRadius = 0.1;
constexpr double kMaxRadius = 250;

double Weight(int offset, double radius) {
    return std::exp(-std::pow(offset / radius, 2) / 2);
}

double TotalWeight(int kernelSize, double radius) {
    double total = 1;
    for (int offset = 1; offset <= kernelSize; ++offset)
        total += 2 * Weight(offset, radius);
    return total;
}

int ChooseKernelSize(double radius) {
    auto size = static_cast<int>(std::lrint(radius + 1));
    while (std::lrint(255 * Weight(size, radius) / TotalWeight(size, radius)) != 0)
        ++size;
    return std::max(size - 1, 1);
}

__m128i Widened(TBgra pixel) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(std::bit_cast<int>(pixel)), zero), zero);
}

// The weighted sum of the pixels that lie `step` apart from `first` on.
TBgra Convolve(const TBgra* first, std::ptrdiff_t step, std::span<const float> taps) {
    const TBgra* last = first + 2 * (std::ssize(taps) - 1) * step;
    __m128 sum = _mm_setzero_ps();
    for (const float weight : taps.first(taps.size() - 1)) {
        sum += _mm_cvtepi32_ps(_mm_add_epi32(Widened(*first), Widened(*last))) * _mm_set1_ps(weight);
        first += step;
        last -= step;
    }
    sum += _mm_cvtepi32_ps(Widened(*first)) * _mm_set1_ps(taps.back());
    const __m128i words = _mm_packs_epi32(_mm_cvtps_epi32(sum), _mm_setzero_si128());
    return std::bit_cast<TBgra>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

TBgra Unpremultiplied(TBgra pixel) {
    const auto restore = [alpha = pixel.Alpha](std::uint8_t channel) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min((channel * 255 + alpha / 2) / alpha, 255));
    };
    return {restore(pixel.Blue), restore(pixel.Green), restore(pixel.Red), pixel.Alpha};
}

} // namespace

std::vector<float> MakeGaussianKernel(int kernelSize, double radius) {
    radius = std::clamp(std::abs(radius), kMinRadius, kMaxRadius);
    const int size = kernelSize >= 1 ? kernelSize : ChooseKernelSize(radius);
    const double total = TotalWeight(size, radius);
    std::vector<float> kernel;
    for (int offset = size; offset >= 0; --offset)
        kernel.push_back(static_cast<float>(Weight(offset, radius) / total));
    return kernel;
}

bool ImageDataGaussianBlur(TImageData& source, TImageData& target, int kernelSize, double radius,
                           const TImageProgress& progress) {
    ImageDataCheck32(source);
    ImageDataCheck32(target);
    // Plain floats, because the 32-bit heap does not align its blocks for vectors.
    const std::vector<float> taps = MakeGaussianKernel(kernelSize, radius);
    const TImageData common = ImageDataSubImage(source, 0, 0, target.Width, target.Height);
    TImageData bordered = ImageDataExpand(common, static_cast<int>(taps.size()) - 1);

    // In place: each result goes to the topmost of the rows that it came from, which no later one needs.
    for (int y = 0; y < common.Height; ++y) {
        for (TBgra& pixel : std::span(bordered.Row32(y), bordered.Width))
            pixel = Convolve(&pixel, bordered.Width, taps);
    }

    TImageData filtered = ImageDataSubImage(bordered, 0, 0, common.Width, common.Height);
    const auto acrossRows = [&taps](const TImageData& to, const TImageData& from) {
        for (int y = 0; y < to.Height; ++y) {
            for (int x = 0; x < to.Width; ++x) {
                const TBgra pixel = Convolve(from.Row32(y) + x, 1, taps);
                to.Row32(y)[x] = from.HasAlpha ? Unpremultiplied(pixel) : pixel;
            }
        }
    };
    return ImageDataExecute(target, filtered, acrossRows, progress);
}

bool CanUseSSEBlur() {
    static const bool result = [] {
        constexpr unsigned kNeeded = bit_SSE | bit_SSE2;
        unsigned unused = 0;
        unsigned features = 0;
        return __get_cpuid(1, &unused, &unused, &unused, &features) != 0 && (features & kNeeded) == kNeeded;
    }();
    return result;
}

} // namespace vexo
