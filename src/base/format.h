#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vexo {

using TFormatArgument = std::variant<std::wstring_view, std::int64_t>;

// Fills the placeholders %[index:][-][width][.precision]type of a pattern; "%%" is a per cent sign. The types are s for
// a text, and d or x for an integer. The precision is the most characters of a text or the fewest digits of a number.
//
// Patterns come from language tables and from the network, so any pattern is safe: a placeholder that is malformed,
// absurdly wide, or whose argument is missing or of the other kind, stays in the result as it stands.
std::wstring FormatList(std::wstring_view pattern, std::span<const TFormatArgument> arguments);

inline TFormatArgument ToFormatArgument(std::wstring_view text) {
    return text;
}

TFormatArgument ToFormatArgument(std::integral auto number) {
    return static_cast<std::int64_t>(number);
}

std::wstring Format(std::wstring_view pattern, const auto&... arguments) {
    return FormatList(pattern, std::array<TFormatArgument, sizeof...(arguments)>{ToFormatArgument(arguments)...});
}

} // namespace vexo
