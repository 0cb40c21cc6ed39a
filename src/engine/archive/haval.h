#pragma once

#include "base/bytes.h"

#include <array>
#include <cstdint>

namespace vexo {

using THavalDigest = std::array<std::uint8_t, 32>;

// HAVAL with five passes and a 256-bit digest, from which a package's keys are made.
THavalDigest Haval256(TByteView message);

} // namespace vexo
