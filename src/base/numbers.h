#pragma once

// Between numbers and text, the same in every locale.

#include "base/bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// Leading blanks, a sign, then decimal digits or, after "$" or "0x", hexadecimal ones; nothing may follow. A
// hexadecimal number may fill all bits, so "$FFFFFFFF" is -1.
std::optional<std::int32_t> ParseInt(std::wstring_view text);
std::optional<std::int64_t> ParseInt64(std::wstring_view text);

std::optional<int> HexDigitValue(wchar_t digit);

// In upper case, with leading zeros up to `digits`.
std::wstring IntToHex(std::uint64_t value, std::size_t digits);

// Two lower-case digits a byte.
std::wstring BytesToHex(TByteView bytes);
// Takes either case; nothing for an odd length or another character.
std::optional<TBytes> HexToBytes(std::wstring_view text);

} // namespace vexo
