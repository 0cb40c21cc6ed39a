#include "offers/code_lists.h"

#include "base/numbers.h"

#include <algorithm>

namespace vexo {
namespace {

int PartOf(const TTexts& parts, std::size_t index) {
    return index < parts.size() ? ParseInt(parts[index]).value_or(0) : 0;
}

} // namespace

TTexts SplitList(std::wstring_view list, wchar_t separator) {
    TTexts items = Split(list, separator);
    std::ranges::transform(items, items.begin(), Trim);
    std::erase(items, L"");
    return items;
}

bool IsCodeInList(std::wstring_view code, std::wstring_view list) {
    return std::ranges::any_of(SplitList(list), [code](const std::wstring& item) { return SameText(item, code); });
}

bool IsOwnBrand(std::wstring_view productCode) {
    return IsCodeInList(productCode, L"Vexo;KVR;WPJ;XRG;YLQ;GQZ;QJV");
}

int CompareVersion(std::wstring_view a, std::wstring_view b, int partCount) {
    const TTexts first = SplitList(a, L'.');
    const TTexts second = SplitList(b, L'.');
    const std::size_t wanted = partCount < 0 ? second.size() : static_cast<std::size_t>(partCount);
    const std::size_t count = std::min(wanted, std::max(first.size(), second.size()));
    for (std::size_t i = 0; i < count; ++i) {
        if (PartOf(first, i) != PartOf(second, i))
            return PartOf(first, i) > PartOf(second, i) ? 1 : -1;
    }
    return 0;
}

} // namespace vexo
