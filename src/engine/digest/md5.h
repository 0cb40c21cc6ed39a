#pragma once

// The MD5 message digest (RFC 1321). Digests are printed as 32 lower-case hexadecimal digits.

#include "base/bytes.h"
#include "base/stream.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

using TMD5Digest = std::array<std::uint8_t, 16>;

struct TMD5Context {
    std::array<std::uint32_t, 4> State{};
    std::uint64_t ByteCount = 0;
    std::array<std::uint8_t, 64> Block{};
};

[[nodiscard]] TMD5Context MD5Init();
void MD5Update(TMD5Context& context, TByteView bytes);
// Wipes the context.
TMD5Digest MD5Final(TMD5Context& context);

std::wstring MD5DigestToHex(const TMD5Digest& digest);

inline bool MD5Match(const TMD5Digest& a, const TMD5Digest& b) {
    return a == b;
}

std::wstring MD5Hex(TByteView bytes);
std::wstring MD5AnsiStringHex(std::wstring_view text);
std::wstring MD5Utf8StringHex(std::wstring_view text);

// Of the whole stream, whose position is kept. Throws when the stream fails.
std::wstring GetStreamMD5(TStream& stream);

enum class TReadErrors {
    Ignore, // the digest covers whatever could be read
    Report, // the digest is all zeros, and its text empty
};

TMD5Digest MD5File(const std::wstring& fileName, TReadErrors errors);
std::wstring MD5FileHex(const std::wstring& fileName, TReadErrors errors);

} // namespace vexo
