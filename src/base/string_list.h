#pragma once

#include "base/text.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// Lines of text, which may be "name=value" pairs. Searches ignore case. Where only a sequence is needed, use TTexts.
class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::wstring> lines) : FLines(lines) {}
    explicit TStringList(TTexts lines) : FLines(std::move(lines)) {}

    static TStringList FromText(std::wstring_view text) { return TStringList(SplitLines(text)); }
    // Every line ends in CR LF.
    std::wstring Text() const;

    bool Empty() const { return FLines.empty(); }
    std::size_t Count() const { return FLines.size(); }
    const std::wstring& operator[](std::size_t index) const { return FLines.at(index); }
    TTexts::const_iterator begin() const { return FLines.begin(); }
    TTexts::const_iterator end() const { return FLines.end(); }
    bool operator==(const TStringList&) const = default;

    void Add(std::wstring line) { FLines.push_back(std::move(line)); }
    void Delete(std::size_t index);
    void Clear() { FLines.clear(); }

    std::optional<std::size_t> IndexOf(std::wstring_view line) const;
    std::optional<std::size_t> IndexOfName(std::wstring_view name) const;

    // Empty when no line has that name.
    std::wstring Value(std::wstring_view name) const;
    // An empty value removes the line.
    void SetValue(std::wstring_view name, std::wstring_view value);

private:
    TTexts FLines;
};

struct TNameValue {
    std::wstring_view Name;
    std::wstring_view Value;
};

// The two sides of a line's first equals sign, untrimmed; nothing for a line without one.
std::optional<TNameValue> SplitNameValue(std::wstring_view line);

} // namespace vexo
