#pragma once

#include "base/bytes.h"

#include <cstdint>

namespace vexo {

// The reflected CRC-64 of ECMA-182. Start with all ones, and invert the last result.
std::uint64_t UpdateCRC64(TByteView data, std::uint64_t state);

} // namespace vexo
