#pragma once

// UTF-16 text. The case rules here fold a to z only and are the same on every computer, which is what keys, switches
// and file formats need.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

using TTexts = std::vector<std::wstring>;

constexpr bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

constexpr wchar_t UpCase(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

constexpr wchar_t LowCase(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

constexpr bool IsLetter(wchar_t c) {
    return UpCase(c) != LowCase(c);
}

std::wstring UpperCase(std::wstring_view text);
std::wstring LowerCase(std::wstring_view text);

// The functions named "...Text" ignore case.
int CompareText(std::wstring_view a, std::wstring_view b);
bool SameText(std::wstring_view a, std::wstring_view b);
bool StartsWithText(std::wstring_view text, std::wstring_view start);
bool EndsWithText(std::wstring_view text, std::wstring_view end);
std::size_t FindText(std::wstring_view text, std::wstring_view part, std::size_t from = 0);
bool ContainsText(std::wstring_view text, std::wstring_view part);
std::wstring ReplaceAllText(std::wstring_view text, std::wstring_view part, std::wstring_view replacement);

bool Contains(std::wstring_view text, std::wstring_view part);
std::wstring ReplaceAll(std::wstring_view text, std::wstring_view part, std::wstring_view replacement);

// Orders the keys of a map without regard to case.
struct TLessText {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return CompareText(a, b) < 0; }
};

// Trimming removes blanks and control characters.
std::wstring Trim(std::wstring_view text);
std::wstring TrimLeft(std::wstring_view text);
std::wstring TrimRight(std::wstring_view text);

// Keeps empty pieces; only an empty text has no piece at all.
TTexts Split(std::wstring_view text, wchar_t separator);
// Lines end in CR, LF or CR LF; the last one need not.
TTexts SplitLines(std::wstring_view text);
std::wstring Join(std::span<const std::wstring> pieces, std::wstring_view separator);

} // namespace vexo
