#include "net/http_message.h"

#include "base/numbers.h"

namespace vexo {

bool IsHttpsUrl(std::wstring_view url) {
    return StartsWithText(url, L"https://");
}

std::optional<TContentRange> ParseContentRange(std::wstring_view text) {
    constexpr std::wstring_view kUnit = L"bytes ";
    if (!StartsWithText(text, kUnit))
        return std::nullopt;
    const TTexts rangeAndTotal = Split(text.substr(kUnit.size()), L'/');
    const TTexts offsets = rangeAndTotal.size() == 2 ? Split(rangeAndTotal[0], L'-') : TTexts();
    if (offsets.size() != 2)
        return std::nullopt;

    const auto first = ParseInt64(offsets[0]);
    const auto last = ParseInt64(offsets[1]);
    const auto total = ParseInt64(rangeAndTotal[1]);
    if (!first || !last || (!total && rangeAndTotal[1] != L"*"))
        return std::nullopt;
    return TContentRange{{*first, *last}, total};
}

} // namespace vexo
