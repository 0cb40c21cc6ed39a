#pragma once

// The case and ordering rules of the user's language, for text that people read or type.

#include <string>
#include <string_view>

namespace vexo {

std::wstring AnsiUpperCase(std::wstring_view text);
std::wstring AnsiLowerCase(std::wstring_view text);

// Negative, zero or positive. The functions named "...Text" ignore case.
int AnsiCompareStr(std::wstring_view a, std::wstring_view b);
int AnsiCompareText(std::wstring_view a, std::wstring_view b);

inline bool AnsiSameText(std::wstring_view a, std::wstring_view b) {
    return AnsiCompareText(a, b) == 0;
}

} // namespace vexo
