#include "base/text.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr auto kNotFound = std::wstring_view::npos;

bool IsBlank(wchar_t c) {
    return c <= L' ';
}

std::wstring Mapped(std::wstring_view text, wchar_t (*map)(wchar_t)) {
    std::wstring result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

// Replaces in `text` wherever `part` stands in `searched`, which is the text itself or a copy in another case.
std::wstring ReplaceFound(std::wstring_view text, std::wstring_view searched, std::wstring_view part,
                          std::wstring_view replacement) {
    std::wstring result;
    std::size_t done = 0;
    for (std::size_t at = 0; !part.empty() && (at = searched.find(part, done)) != kNotFound; done = at + part.size())
        result.append(text.substr(done, at - done)).append(replacement);
    return result.append(text.substr(done));
}

} // namespace

std::wstring UpperCase(std::wstring_view text) {
    return Mapped(text, UpCase);
}

std::wstring LowerCase(std::wstring_view text) {
    return Mapped(text, LowCase);
}

int CompareText(std::wstring_view a, std::wstring_view b) {
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, UpCase, UpCase);
    if (inA != a.end() && inB != b.end())
        return UpCase(*inA) - UpCase(*inB);
    return static_cast<int>(inA != a.end()) - static_cast<int>(inB != b.end());
}

bool SameText(std::wstring_view a, std::wstring_view b) {
    return std::ranges::equal(a, b, {}, UpCase, UpCase);
}

bool StartsWithText(std::wstring_view text, std::wstring_view start) {
    return SameText(text.substr(0, start.size()), start);
}

bool EndsWithText(std::wstring_view text, std::wstring_view end) {
    return text.size() >= end.size() && SameText(text.substr(text.size() - end.size()), end);
}

std::size_t FindText(std::wstring_view text, std::wstring_view part, std::size_t from) {
    for (std::size_t at = from; at <= text.size() && part.size() <= text.size() - at; ++at) {
        if (StartsWithText(text.substr(at), part))
            return at;
    }
    return kNotFound;
}

bool ContainsText(std::wstring_view text, std::wstring_view part) {
    return FindText(text, part) != kNotFound;
}

std::wstring ReplaceAllText(std::wstring_view text, std::wstring_view part, std::wstring_view replacement) {
    return ReplaceFound(text, UpperCase(text), UpperCase(part), replacement);
}

bool Contains(std::wstring_view text, std::wstring_view part) {
    return text.find(part) != kNotFound;
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view part, std::wstring_view replacement) {
    return ReplaceFound(text, text, part, replacement);
}

std::wstring Trim(std::wstring_view text) {
    return TrimLeft(TrimRight(text));
}

std::wstring TrimLeft(std::wstring_view text) {
    return {std::ranges::find_if_not(text, IsBlank), text.end()};
}

std::wstring TrimRight(std::wstring_view text) {
    return {text.begin(), std::find_if_not(text.rbegin(), text.rend(), IsBlank).base()};
}

TTexts Split(std::wstring_view text, wchar_t separator) {
    TTexts pieces;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

TTexts SplitLines(std::wstring_view text) {
    TTexts lines;
    while (!text.empty()) {
        text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of(L"\r\n"))).size());
        if (text.starts_with(L'\r'))
            text.remove_prefix(1);
        if (text.starts_with(L'\n'))
            text.remove_prefix(1);
    }
    return lines;
}

std::wstring Join(std::span<const std::wstring> pieces, std::wstring_view separator) {
    std::wstring text;
    for (const std::wstring& piece : pieces) {
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

} // namespace vexo
