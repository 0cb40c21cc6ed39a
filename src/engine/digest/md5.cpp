#include "engine/digest/md5.h"

#include "base/encoding.h"
#include "base/numbers.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace vexo {
namespace {

static_assert(std::endian::native == std::endian::little, "words are copied to and from bytes as they lie in memory");

using TState = std::array<std::uint32_t, 4>;

constexpr std::size_t kBlockSize = 64;

constexpr std::array<std::uint32_t, 64> kSines{
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};
constexpr int kRotations[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

constexpr std::size_t WordOfStep(std::size_t step) {
    return std::array{step, 5 * step + 1, 3 * step + 5, 7 * step}[step / 16] % 16;
}

// Each step waits for b, the result of the step before. So the round functions are arranged to do all they can without
// b.
template <std::size_t Step>
[[gnu::always_inline]] inline void Mix(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                       const std::uint8_t* block) {
    constexpr std::size_t kRound = Step / 16;
    constexpr std::size_t kWord = WordOfStep(Step);
    constexpr std::uint32_t kSine = kSines[Step];
    std::uint32_t word = 0;
    std::memcpy(&word, block + kWord * sizeof word, sizeof word);

    a += word + kSine;
    if constexpr (kRound == 1)
        a += c & ~d;
    asm("" : "+r"(a)); // Keeps the compiler from moving these additions behind the one that needs b.

    if constexpr (kRound == 0)
        a += d ^ (b & (c ^ d));
    else if constexpr (kRound == 1)
        a += b & d;
    else if constexpr (kRound == 2)
        a += b ^ (c ^ d);
    else
        a += c ^ (b | ~d);
    a = b + std::rotl(a, kRotations[kRound][Step % 4]);
}

template <std::size_t... Fours>
void Transform(TState& state, const std::uint8_t* block, std::index_sequence<Fours...>) {
    auto [a, b, c, d] = state;
    ((Mix<4 * Fours>(a, b, c, d, block), Mix<4 * Fours + 1>(d, a, b, c, block), Mix<4 * Fours + 2>(c, d, a, b, block),
      Mix<4 * Fours + 3>(b, c, d, a, block)),
     ...);
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

// Gives back the bytes that fill no block.
[[gnu::noinline]] TByteView TransformBlocks(TState& state, TByteView bytes) {
    for (; bytes.size() >= kBlockSize; bytes = bytes.subspan(kBlockSize))
        Transform(state, bytes.data(), std::make_index_sequence<16>());
    return bytes;
}

} // namespace

TMD5Context MD5Init() {
    return {.State = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}};
}

void MD5Update(TMD5Context& context, TByteView bytes) {
    const std::size_t buffered = context.ByteCount % kBlockSize;
    context.ByteCount += bytes.size();
    if (buffered != 0) {
        const std::size_t count = std::min(kBlockSize - buffered, bytes.size());
        std::ranges::copy(bytes.first(count), context.Block.begin() + buffered);
        if (buffered + count < kBlockSize)
            return;
        TransformBlocks(context.State, context.Block);
        bytes = bytes.subspan(count);
    }
    std::ranges::copy(TransformBlocks(context.State, bytes), context.Block.begin());
}

TMD5Digest MD5Final(TMD5Context& context) {
    static constexpr std::array<std::uint8_t, kBlockSize> kPadding{0x80};
    const auto bitCount = std::bit_cast<std::array<std::uint8_t, 8>>(context.ByteCount * 8);
    MD5Update(context, TByteView(kPadding).first(kBlockSize - (context.ByteCount + bitCount.size()) % kBlockSize));
    MD5Update(context, bitCount);
    return std::bit_cast<TMD5Digest>(std::exchange(context, {}).State);
}

std::wstring MD5DigestToHex(const TMD5Digest& digest) {
    return BytesToHex(digest);
}

std::wstring MD5Hex(TByteView bytes) {
    TMD5Context context = MD5Init();
    MD5Update(context, bytes);
    return MD5DigestToHex(MD5Final(context));
}

std::wstring MD5AnsiStringHex(std::wstring_view text) {
    return MD5Hex(AsBytes(ToAnsi(text)));
}

std::wstring MD5Utf8StringHex(std::wstring_view text) {
    return MD5Hex(AsBytes(ToUtf8(text)));
}

} // namespace vexo
