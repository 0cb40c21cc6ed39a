#pragma once

// One 32-bit pixel, and the arithmetic of blending. Free of Win32.

#include <bit>
#include <cstdint>

namespace vexo {

inline constexpr std::uint8_t kOpaque = 255;

// In the byte order of a device-independent bitmap.
struct TBgra {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
    std::uint8_t Alpha = 0;

    bool operator==(const TBgra&) const = default;
};

// a x b / 255 to the nearest integer.
constexpr std::uint8_t Premultiply(std::uint8_t a, std::uint8_t b) {
    const unsigned product = a * b + 128U;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

// a x b / 255 rounded down: how two opacities combine.
constexpr std::uint8_t Product(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

// The alpha of one layer over another.
constexpr std::uint8_t ScreenAlpha(std::uint8_t a, std::uint8_t b) {
    return kOpaque - Premultiply(kOpaque - a, kOpaque - b);
}

constexpr TBgra Premultiplied(TBgra pixel) {
    return {Premultiply(pixel.Blue, pixel.Alpha), Premultiply(pixel.Green, pixel.Alpha),
            Premultiply(pixel.Red, pixel.Alpha), pixel.Alpha};
}

constexpr TBgra GrayPixel(std::uint8_t level, std::uint8_t alpha = kOpaque) {
    return {level, level, level, alpha};
}

constexpr TBgra Grayed(TBgra pixel) {
    return GrayPixel(static_cast<std::uint8_t>((pixel.Red * 77 + pixel.Green * 151 + pixel.Blue * 28) >> 8),
                     pixel.Alpha);
}

constexpr TBgra WithAlpha(TBgra pixel, std::uint8_t alpha) {
    pixel.Alpha = alpha;
    return pixel;
}

constexpr bool SameColor(TBgra a, TBgra b) {
    return a.Blue == b.Blue && a.Green == b.Green && a.Red == b.Red;
}

constexpr std::uint32_t SwapRedBlue(std::uint32_t color) {
    return (color & 0xFF00FF00) | (color & 0xFF) << 16 | (color >> 16 & 0xFF);
}

// A colour value has red in its low byte. Its high byte and the pixel's alpha are taken for each other as they are.
constexpr TBgra ColorToPixel(std::uint32_t color) {
    return std::bit_cast<TBgra>(SwapRedBlue(color));
}

constexpr std::uint32_t PixelToColor(TBgra pixel) {
    return SwapRedBlue(std::bit_cast<std::uint32_t>(pixel));
}

} // namespace vexo
