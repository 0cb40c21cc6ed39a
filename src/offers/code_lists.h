#pragma once

// The semicolon lists and the version numbers of the offer INI.

#include "base/text.h"

#include <string_view>

namespace vexo {

// Items are trimmed, and empty ones dropped.
TTexts SplitList(std::wstring_view list, wchar_t separator = L';');
// Without regard to case.
bool IsCodeInList(std::wstring_view code, std::wstring_view list);

bool IsOwnBrand(std::wstring_view productCode);

inline constexpr int kAllPartsOfSecond = -1;

// -1, 0 or 1, by the first `partCount` parts. A part that is missing or no number counts as 0.
int CompareVersion(std::wstring_view a, std::wstring_view b, int partCount = kAllPartsOfSecond);

} // namespace vexo
