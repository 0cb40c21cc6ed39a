#include "base/format.h"

#include "base/numbers.h"
#include "base/text.h"

#include <algorithm>
#include <optional>

namespace vexo {
namespace {

constexpr std::size_t kMaxWidth = 255;

struct TPlaceholder {
    std::optional<std::size_t> Index;
    bool LeftAligned = false;
    std::size_t Width = 0;
    std::optional<std::size_t> Precision;
    wchar_t Type = 0;
};

bool Take(std::wstring_view& text, wchar_t c) {
    const bool found = text.starts_with(c);
    if (found)
        text.remove_prefix(1);
    return found;
}

// Stops before a digit that would make the number too large; that digit then fails as the placeholder's type.
std::size_t TakeNumber(std::wstring_view& text) {
    std::size_t number = 0;
    for (; !text.empty() && IsDigit(text[0]) && number * 10 + (text[0] - L'0') <= kMaxWidth; text.remove_prefix(1))
        number = number * 10 + (text[0] - L'0');
    return number;
}

// Takes what follows a per cent sign.
TPlaceholder TakePlaceholder(std::wstring_view& text) {
    TPlaceholder placeholder;
    std::wstring_view afterIndex = text;
    if (const std::size_t index = TakeNumber(afterIndex); Take(afterIndex, L':')) {
        placeholder.Index = index;
        text = afterIndex;
    }
    placeholder.LeftAligned = Take(text, L'-');
    placeholder.Width = TakeNumber(text);
    if (Take(text, L'.'))
        placeholder.Precision = TakeNumber(text);
    if (!text.empty()) {
        placeholder.Type = LowCase(text[0]);
        text.remove_prefix(1);
    }
    return placeholder;
}

std::wstring Padding(std::wstring_view text, std::size_t width, wchar_t filler) {
    return std::wstring(width - std::min(width, text.size()), filler);
}

std::optional<std::wstring> Render(const TPlaceholder& placeholder, const TFormatArgument& argument) {
    const auto* text = std::get_if<std::wstring_view>(&argument);
    const auto* number = std::get_if<std::int64_t>(&argument);
    if (text && placeholder.Type == L's')
        return std::wstring(text->substr(0, placeholder.Precision.value_or(text->size())));
    if (number && placeholder.Type == L'x')
        return IntToHex(*number, placeholder.Precision.value_or(0));
    if (number && placeholder.Type == L'd') {
        std::wstring digits = std::to_wstring(*number);
        const std::size_t sign = *number < 0 ? 1 : 0;
        return digits.insert(sign, Padding(digits, placeholder.Precision.value_or(0) + sign, L'0'));
    }
    return std::nullopt;
}

} // namespace

std::wstring FormatList(std::wstring_view pattern, std::span<const TFormatArgument> arguments) {
    std::wstring result;
    std::size_t next = 0;
    while (!pattern.empty()) {
        result += pattern[0];
        pattern.remove_prefix(1);
        if (result.back() != L'%' || Take(pattern, L'%'))
            continue;

        std::wstring_view rest = pattern;
        const TPlaceholder placeholder = TakePlaceholder(rest);
        const std::size_t index = placeholder.Index.value_or(next);
        const auto value = index < arguments.size() ? Render(placeholder, arguments[index]) : std::nullopt;
        if (!value)
            continue;

        const std::wstring padding = Padding(*value, placeholder.Width, L' ');
        result.pop_back();
        result += placeholder.LeftAligned ? *value + padding : padding + *value;
        pattern = rest;
        next = index + 1;
    }
    return result;
}

} // namespace vexo
