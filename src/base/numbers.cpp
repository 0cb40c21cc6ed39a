#include "base/numbers.h"

#include "base/text.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace vexo {
namespace {

constexpr std::wstring_view kHexDigits = L"0123456789abcdef";

bool Skip(std::wstring_view& text, std::wstring_view start) {
    const bool found = StartsWithText(text, start);
    if (found)
        text.remove_prefix(start.size());
    return found;
}

std::optional<std::uint64_t> ParseDigits(std::wstring_view digits, int base, std::uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const wchar_t c : digits) {
        const std::optional<int> digit = HexDigitValue(c);
        if (!digit || *digit >= base || value > (limit - *digit) / base)
            return std::nullopt;
        value = value * base + *digit;
    }
    return value;
}

template <typename T>
std::optional<T> Parse(std::wstring_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    const bool negative = !Skip(text, L"+") && Skip(text, L"-");
    const bool hexadecimal = Skip(text, L"$") || Skip(text, L"0x");

    const std::uint64_t decimalLimit = std::uint64_t{std::numeric_limits<T>::max()} + (negative ? 1 : 0);
    const auto magnitude = hexadecimal ? ParseDigits(text, 16, std::numeric_limits<std::make_unsigned_t<T>>::max())
                                       : ParseDigits(text, 10, decimalLimit);
    if (!magnitude)
        return std::nullopt;
    return static_cast<T>(negative ? 0 - *magnitude : *magnitude);
}

} // namespace

std::optional<std::int32_t> ParseInt(std::wstring_view text) {
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::wstring_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<int> HexDigitValue(wchar_t digit) {
    const std::size_t value = kHexDigits.find(LowCase(digit));
    return value != std::wstring_view::npos ? std::optional(static_cast<int>(value)) : std::nullopt;
}

std::wstring IntToHex(std::uint64_t value, std::size_t digits) {
    std::wstring text;
    do {
        text += UpCase(kHexDigits[value % 16]);
        value /= 16;
    } while (value != 0 || text.size() < digits);
    std::ranges::reverse(text);
    return text;
}

std::wstring BytesToHex(TByteView bytes) {
    std::wstring text;
    for (const std::uint8_t byte : bytes)
        text += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return text;
}

std::optional<TBytes> HexToBytes(std::wstring_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    TBytes bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        const auto byte = ParseDigits(text.substr(0, 2), 16, 0xFF);
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(*byte));
    }
    return bytes;
}

} // namespace vexo
