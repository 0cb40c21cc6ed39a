#include "engine/digest/scrambler.h"

#include "base/base64.h"
#include "base/encoding.h"

#include <array>

namespace vexo {
namespace {

// Whatever writes the list files for the mirrors must use the same table.
constexpr std::array<std::uint8_t, 22> kTable{0x5B, 0xC2, 0x17, 0x8E, 0x3D, 0xF4, 0x69, 0xA0, 0x2C, 0xD7, 0x71,
                                              0x9A, 0x46, 0xE3, 0x08, 0xB5, 0x5F, 0xCA, 0x33, 0x84, 0x1E, 0xED};

// Its own inverse.
TBytes Scramble(TByteView plain) {
    TBytes bytes = ToBytes(plain);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= kTable[i % kTable.size()];
    return bytes;
}

} // namespace

std::wstring EncodeScrambledStream(TMemoryStream& stream) {
    stream.SetPosition(0);
    stream.Write(Scramble(stream.Bytes()));
    return FromUtf8(EncodeBase64(stream.Bytes()));
}

std::wstring EncodeScrambledText(std::wstring_view text) {
    TMemoryStream stream(AsBytes(ToUtf8(text)));
    return EncodeScrambledStream(stream);
}

std::wstring DecodeScrambledText(std::wstring_view scrambled) {
    return FromUtf8(AsChars(Scramble(DecodeBase64(ToUtf8(scrambled)))));
}

} // namespace vexo
