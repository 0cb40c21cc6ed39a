#include "imaging/png/codec/crc64.h"

#include <array>
#include <cstring>

namespace vexo {
namespace {

constexpr std::uint64_t kPolynomial = 0xC96C5795D7870F42;

// Table n holds the CRC of each byte followed by n zeros, so that eight bytes can be taken in one step.
using TTables = std::array<std::array<std::uint64_t, 256>, 8>;

TTables MakeTables() noexcept {
    TTables tables{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        std::uint64_t crc = byte;
        for (auto& table : tables) {
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ ((crc & 1) != 0 ? kPolynomial : 0);
            table[byte] = crc;
        }
    }
    return tables;
}

} // namespace

std::uint64_t UpdateCRC64(TByteView data, std::uint64_t state) {
    static const TTables tables = MakeTables();
    for (; data.size() >= sizeof state; data = data.subspan(sizeof state)) {
        std::uint64_t word = 0;
        std::memcpy(&word, data.data(), sizeof word);
        word ^= state;
        state = 0;
        for (std::size_t i = 0; i < tables.size(); ++i)
            state ^= tables[tables.size() - 1 - i][word >> 8 * i & 0xFF];
    }
    for (const std::uint8_t byte : data)
        state = tables[0][(state ^ byte) & 0xFF] ^ state >> 8;
    return state;
}

} // namespace vexo
