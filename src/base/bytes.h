#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vexo {

using TBytes = std::vector<std::uint8_t>;
using TByteView = std::span<const std::uint8_t>;

inline TByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsChars(TByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline TBytes ToBytes(TByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace vexo
