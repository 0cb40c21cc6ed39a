#pragma once

#include "base/bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace vexo {

inline constexpr std::size_t kAesBlockSize = 16;

enum class TAesDirection { Decrypt = 0, Encrypt = 1 };

// AES on each block by itself, in place, with a key of 16, 24 or 32 bytes. The TLS libraries must be loaded.
void ApplyAes(TAesDirection direction, TByteView key, std::span<std::uint8_t> blocks);

} // namespace vexo
