#pragma once

#include "imaging/pixel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vexo {

inline constexpr std::size_t kMaxColorTableSize = 256;

using TColorTable = std::vector<TBgra>;

struct TPngGamma {
    using TTable = std::array<std::uint8_t, 256>;

    // The tables for the value of a gAMA chunk; 0 gives the identity.
    explicit TPngGamma(std::uint32_t gamma = 0);

    bool operator==(const TPngGamma&) const = default;

    TBgra Applied(TBgra color) const;
    TBgra Undone(TBgra color) const;

    TTable GammaTable{};        // From a sample in the file to the stored value.
    TTable InverseGammaTable{}; // And back.
};

// The colour table of a gray picture, which carries its gamma.
TColorTable GrayRamp(int bitDepth, const TPngGamma& gamma);

enum class TAlphaKind : std::uint8_t { None, SingleColor, Partial };

enum class TAlphaMode : std::uint8_t {
    Straight,
    Premultiplied,
    Device, // What GDI draws into the canvas is left as GDI leaves it.
};

// What the stored values of a picture stand for.
struct TPngColors {
    // The colour and alpha of each index.
    std::array<TBgra, kMaxColorTableSize> ByIndex{};
    // The transparent colour of a picture that has no colour table.
    std::optional<TBgra> Key;

    bool operator==(const TPngColors&) const = default;
};

} // namespace vexo
