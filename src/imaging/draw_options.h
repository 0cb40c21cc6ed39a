#pragma once

#include "imaging/pixel.h"

#include <cstdint>
#include <string_view>

namespace vexo {

enum class TPngSmoothFilter : std::uint8_t {
    psfDefault,
    psfFastSmooth, // Bilinear.
    psfSmooth,     // The average of an area when shrinking, else bilinear.
};

constexpr std::wstring_view EnumNames(TPngSmoothFilter /*filter*/) {
    return L"psfDefault psfFastSmooth psfSmooth";
}

// How one call draws a picture.
struct TDrawOptions {
    std::uint8_t Opacity = kOpaque;
    bool GrayMode = false;
    // psfDefault stands for the picture's own filter.
    TPngSmoothFilter SmoothFilter = TPngSmoothFilter::psfDefault;
    // Whether an opaque or colour-keyed picture that needs no scaling may simply be copied.
    bool AllowBlit = true;
};

} // namespace vexo
