#pragma once

// Between UTF-16 text and bytes. Nothing here fails: what cannot be converted becomes a replacement character.

#include "base/bytes.h"

#include <string>
#include <string_view>

namespace vexo {

inline constexpr unsigned kAnsiCodePage = 0;
inline constexpr unsigned kUtf8CodePage = 65001;

std::wstring FromCodePage(std::string_view bytes, unsigned codePage);
std::string ToCodePage(std::wstring_view text, unsigned codePage);

inline std::wstring FromAnsi(std::string_view bytes) {
    return FromCodePage(bytes, kAnsiCodePage);
}

inline std::string ToAnsi(std::wstring_view text) {
    return ToCodePage(text, kAnsiCodePage);
}

inline std::wstring FromUtf8(std::string_view bytes) {
    return FromCodePage(bytes, kUtf8CodePage);
}

inline std::string ToUtf8(std::wstring_view text) {
    return ToCodePage(text, kUtf8CodePage);
}

// Little-endian, without a byte-order mark. An odd last byte is dropped.
std::wstring FromUtf16(TByteView bytes);
TBytes ToUtf16(std::wstring_view text);

// The content of a text file: UTF-8 or UTF-16 when a byte-order mark says so, else in the given code page.
std::wstring DecodeTextFile(TByteView bytes, unsigned codePage = kAnsiCodePage);
// The content of a text file as the program writes them: UTF-16 with a byte-order mark.
TBytes EncodeTextFile(std::wstring_view text);

} // namespace vexo
