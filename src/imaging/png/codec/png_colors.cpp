/*
 * Builds the lookup tables that carry samples through a picture's gamma and back, and the gray
 * colour table made from them. Alpha passes through unchanged.
 */
#include "imaging/png/codec/png_colors.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vexo {
namespace {

constexpr double kDisplayGamma = 2.2;

TBgra Mapped(TBgra color, const TPngGamma::TTable& table) {
    return {table[color.Blue], table[color.Green], table[color.Red], color.Alpha};
}

} // namespace

TPngGamma::TPngGamma(std::uint32_t gamma) {
    std::iota(GammaTable.begin(), GammaTable.end(), std::uint8_t{});
    InverseGammaTable = GammaTable;
    if (gamma == 0)
        return;

    // A value of 100000 gives the exponent 1 / 2.2, which lifts sample 128 to 186.
    const double exponent = 1 / (gamma / 100000.0 * kDisplayGamma);
    for (int sample = 0; sample <= 255; ++sample) {
        const auto value = static_cast<std::uint8_t>(std::lrint(std::pow(sample / 255.0, exponent) * 255));
        GammaTable[sample] = value;
        // Where several samples share a value, the highest wins. Values that no sample reaches
        // keep the identity.
        InverseGammaTable[value] = static_cast<std::uint8_t>(sample);
    }
}

TBgra TPngGamma::Applied(TBgra color) const {
    return Mapped(color, GammaTable);
}

TBgra TPngGamma::Undone(TBgra color) const {
    return Mapped(color, InverseGammaTable);
}

TColorTable GrayRamp(int bitDepth, const TPngGamma& gamma) {
    const int last = (1 << std::min(bitDepth, 8)) - 1;
    TColorTable ramp;
    // Spreads the levels over the full range: a depth of 2 gives samples 0, 85, 170 and 255.
    // Depths above 8 get 256 levels.
    for (int level = 0; level <= last; ++level)
        ramp.push_back(GrayPixel(gamma.GammaTable[level * 255 / last], 0));
    return ramp;
}

} // namespace vexo
