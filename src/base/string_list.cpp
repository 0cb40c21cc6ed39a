#include "base/string_list.h"

#include <algorithm>

namespace vexo {
namespace {

std::optional<std::size_t> FindIndex(const TTexts& lines, const auto& matches) {
    const auto found = std::ranges::find_if(lines, matches);
    return found != lines.end() ? std::optional<std::size_t>(found - lines.begin()) : std::nullopt;
}

} // namespace

std::wstring TStringList::Text() const {
    return Empty() ? L"" : Join(FLines, L"\r\n") + L"\r\n";
}

void TStringList::Delete(std::size_t index) {
    if (index < Count())
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(index));
}

std::optional<std::size_t> TStringList::IndexOf(std::wstring_view line) const {
    return FindIndex(FLines, [&](std::wstring_view candidate) { return SameText(candidate, line); });
}

std::optional<std::size_t> TStringList::IndexOfName(std::wstring_view name) const {
    return FindIndex(FLines, [&](std::wstring_view line) {
        const auto pair = SplitNameValue(line);
        return pair && SameText(pair->Name, name);
    });
}

std::wstring TStringList::Value(std::wstring_view name) const {
    const auto index = IndexOfName(name);
    return index ? FLines[*index].substr(name.size() + 1) : L"";
}

void TStringList::SetValue(std::wstring_view name, std::wstring_view value) {
    const std::size_t index = IndexOfName(name).value_or(Count());
    std::wstring line = std::wstring(name).append(L"=").append(value);
    if (value.empty())
        Delete(index);
    else if (index < Count())
        FLines[index] = std::move(line);
    else
        Add(std::move(line));
}

std::optional<TNameValue> SplitNameValue(std::wstring_view line) {
    const std::size_t sign = line.find(L'=');
    if (sign == std::wstring_view::npos)
        return std::nullopt;
    return TNameValue{line.substr(0, sign), line.substr(sign + 1)};
}

} // namespace vexo
