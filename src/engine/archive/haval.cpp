#include "engine/archive/haval.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace vexo {
namespace {

static_assert(std::endian::native == std::endian::little, "words are copied to and from bytes as they lie in memory");

using TState = std::array<std::uint32_t, 8>;
using TBlock = std::array<std::uint32_t, 32>;

constexpr std::size_t kPasses = 5;
constexpr std::size_t kSteps = 32;

// The fraction of pi gives the start value, and then the constants of all passes but the first.
constexpr TState kStart{0x243F6A88, 0x85A308D3, 0x13198A2E, 0x03707344, 0xA4093822, 0x299F31D0, 0x082EFA98, 0xEC4E6C89};
constexpr std::array<std::uint32_t, (kPasses - 1) * kSteps> kConstants{
    0x452821E6, 0x38D01377, 0xBE5466CF, 0x34E90C6C, 0xC0AC29B7, 0xC97C50DD, 0x3F84D5B5, 0xB5470917, 0x9216D5D9,
    0x8979FB1B, 0xD1310BA6, 0x98DFB5AC, 0x2FFD72DB, 0xD01ADFB7, 0xB8E1AFED, 0x6A267E96, 0xBA7C9045, 0xF12C7F99,
    0x24A19947, 0xB3916CF7, 0x0801F2E2, 0x858EFC16, 0x636920D8, 0x71574E69, 0xA458FEA3, 0xF4933D7E, 0x0D95748F,
    0x728EB658, 0x718BCD58, 0x82154AEE, 0x7B54A41D, 0xC25A59B5, 0x9C30D539, 0x2AF26013, 0xC5D1B023, 0x286085F0,
    0xCA417918, 0xB8DB38EF, 0x8E79DCB0, 0x603A180E, 0x6C9E0E8B, 0xB01E8A3E, 0xD71577C1, 0xBD314B27, 0x78AF2FDA,
    0x55605C60, 0xE65525F3, 0xAA55AB94, 0x57489862, 0x63E81440, 0x55CA396A, 0x2AAB10B6, 0xB4CC5C34, 0x1141E8CE,
    0xA15486AF, 0x7C72E993, 0xB3EE1411, 0x636FBC2A, 0x2BA9C55D, 0x741831F6, 0xCE5C3E16, 0x9B87931E, 0xAFD6BA33,
    0x6C24CF5C, 0x7A325381, 0x28958677, 0x3B8F4898, 0x6B4BB9AF, 0xC4BFE81B, 0x66282193, 0x61D809CC, 0xFB21A991,
    0x487CAC60, 0x5DEC8032, 0xEF845D5D, 0xE98575B1, 0xDC262302, 0xEB651B88, 0x23893E81, 0xD396ACC5, 0x0F6D6FF3,
    0x83F44239, 0x2E0B4482, 0xA4842004, 0x69C8F04A, 0x9E1F9B5E, 0x21C66842, 0xF6E96C9A, 0x670C9C61, 0xABD388F0,
    0x6A51A0D2, 0xD8542F68, 0x960FA728, 0xAB5133A3, 0x6EEF0B6C, 0x137A3BE4, 0xBA3BF050, 0x7EFB2A98, 0xA1F1651D,
    0x39AF0176, 0x66CA593E, 0x82430E88, 0x8CEE8619, 0x456F9FB4, 0x7D84A5C3, 0x3B8B5EBE, 0xE06F75D8, 0x85C12073,
    0x401A449F, 0x56C16AA6, 0x4ED3AA62, 0x363F7706, 0x1BFEDF72, 0x429B023D, 0x37D0D724, 0xD00A1248, 0xDB0FEAD3,
    0x49F1C09B, 0x075372C9, 0x80991B7B, 0x25D479D8, 0xF6E8DEF7, 0xE3FE501A, 0xB6794C3B, 0x976CE0BD, 0x04C006BA,
    0xC1A94FB6, 0x409F60C4};

constexpr std::uint8_t kWordOrder[kPasses][kSteps]{{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31},
                                                   {5,  14, 26, 18, 11, 28, 7,  16, 0,  23, 20, 22, 1, 10, 4,  8,
                                                    30, 3,  21, 9,  17, 24, 29, 6,  19, 12, 15, 13, 2, 25, 31, 27},
                                                   {19, 9,  4, 20, 28, 17, 8,  22, 29, 14, 25, 12, 24, 30, 16, 26,
                                                    31, 15, 7, 3,  1,  0,  18, 27, 13, 6,  21, 10, 23, 11, 5,  2},
                                                   {24, 4,  0,  14, 2, 7,  28, 23, 26, 6,  30, 20, 18, 25, 19, 3,
                                                    22, 11, 31, 21, 8, 27, 12, 9,  1,  29, 5,  15, 17, 10, 16, 13},
                                                   {27, 3, 21, 26, 17, 11, 20, 29, 19, 0,  12, 7,  13, 8, 31, 10,
                                                    5,  9, 14, 30, 18, 6,  28, 24, 2,  23, 16, 22, 4,  1, 25, 15}};

// The registers that stand in for x6 down to x0.
constexpr std::uint8_t kPermutations[kPasses][7]{
    {3, 4, 1, 0, 5, 2, 6}, {6, 2, 1, 0, 3, 4, 5}, {2, 6, 0, 4, 3, 1, 5}, {1, 5, 3, 2, 0, 4, 6}, {2, 5, 0, 6, 4, 3, 1}};

std::uint32_t Mix(std::size_t pass, const TState& registers) {
    std::array<std::uint32_t, 7> inputs{};
    std::ranges::transform(kPermutations[pass], inputs.begin(), [&](std::size_t index) { return registers[index]; });
    const auto [x6, x5, x4, x3, x2, x1, x0] = inputs;
    switch (pass) {
    case 0: return (x1 & (x0 ^ x4)) ^ (x2 & x5) ^ (x3 & x6) ^ x0;
    case 1: return (x2 & ((x1 & ~x3) ^ (x4 & x5) ^ x6 ^ x0)) ^ (x4 & (x1 ^ x5)) ^ (x3 & x5) ^ x0;
    case 2: return (x3 & ((x1 & x2) ^ x6 ^ x0)) ^ (x1 & x4) ^ (x2 & x5) ^ x0;
    case 3: return (x4 & ((x5 & ~x2) ^ (x3 & ~x6) ^ x1 ^ x6 ^ x0)) ^ (x3 & ((x1 & x2) ^ x5 ^ x6)) ^ (x2 & x6) ^ x0;
    default: return (x0 & ((x1 & x2 & x3) ^ ~x5)) ^ (x1 & x4) ^ (x2 & x5) ^ (x3 & x6);
    }
}

void Compress(TState& state, const TBlock& block) {
    TState registers = state;
    for (std::size_t pass = 0; pass < kPasses; ++pass) {
        for (std::size_t step = 0; step < kSteps; ++step) {
            const std::uint32_t constant = pass == 0 ? 0 : kConstants[(pass - 1) * kSteps + step];
            const std::uint32_t next = std::rotr(Mix(pass, registers), 7) + std::rotr(registers.back(), 11) +
                                       block[kWordOrder[pass][step]] + constant;
            std::shift_right(registers.begin(), registers.end(), 1);
            registers.front() = next;
        }
    }
    std::ranges::transform(state, registers, state.begin(), std::plus());
}

// Whole blocks, which end in the variant's numbers and the message's length.
TBytes Pad(TByteView message) {
    constexpr unsigned kVersion = 1;
    constexpr std::uint16_t kVariant = kVersion | kPasses << 3 | 256 << 6;
    const auto variant = std::bit_cast<std::array<std::uint8_t, 2>>(kVariant);
    const auto bitCount = std::bit_cast<std::array<std::uint8_t, 8>>(std::uint64_t{message.size()} * 8);

    TBytes padded = ToBytes(message);
    padded.push_back(0x01);
    while ((padded.size() + variant.size() + bitCount.size()) % sizeof(TBlock) != 0)
        padded.push_back(0);
    padded.insert(padded.end(), variant.begin(), variant.end());
    padded.insert(padded.end(), bitCount.begin(), bitCount.end());
    return padded;
}

} // namespace

THavalDigest Haval256(TByteView message) {
    const TBytes padded = Pad(message);
    TState state = kStart;
    for (std::size_t offset = 0; offset < padded.size(); offset += sizeof(TBlock)) {
        TBlock block{};
        std::memcpy(block.data(), &padded[offset], sizeof block);
        Compress(state, block);
    }
    return std::bit_cast<THavalDigest>(state);
}

} // namespace vexo
