#include "base/locale_text.h"

#include "base/win32.h"

namespace vexo {
namespace {

int Compare(std::wstring_view a, std::wstring_view b, DWORD flags) {
    // An empty view may point nowhere, which Windows takes for an error.
    const auto start = [](std::wstring_view text) { return text.empty() ? L"" : text.data(); };
    return CompareStringW(LOCALE_USER_DEFAULT, flags, start(a), static_cast<int>(a.size()), start(b),
                          static_cast<int>(b.size())) -
           CSTR_EQUAL;
}

} // namespace

std::wstring AnsiUpperCase(std::wstring_view text) {
    std::wstring result(text);
    CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::wstring AnsiLowerCase(std::wstring_view text) {
    std::wstring result(text);
    CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

int AnsiCompareStr(std::wstring_view a, std::wstring_view b) {
    return Compare(a, b, 0);
}

int AnsiCompareText(std::wstring_view a, std::wstring_view b) {
    return Compare(a, b, NORM_IGNORECASE);
}

} // namespace vexo
