#pragma once

// The framing of a PNG file: length, name, data and CRC.

#include "base/bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vexo {

inline constexpr std::array<std::uint8_t, 8> kPngSignature = {137, 80, 78, 71, 13, 10, 26, 10};

struct TRawChunk {
    std::string_view Name;
    TByteView Data;                   // As much of it as there is.
    std::optional<std::uint32_t> Crc; // Missing when the file ends too early.

    bool IsIntact() const;
};

// Cuts the first chunk off `bytes`; nothing, and `bytes` is left alone, when not even its length and name are there.
std::optional<TRawChunk> TakeChunk(TByteView& bytes);
void AppendChunk(TBytes& file, std::string_view name, TByteView data);

// Reads the first four bytes, or as many as there are.
std::uint32_t ReadBigEndian(TByteView bytes);
void AppendBigEndian(TBytes& bytes, std::uint32_t value, std::size_t size = 4);

} // namespace vexo
