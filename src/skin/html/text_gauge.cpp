#include "skin/html/text_gauge.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr std::wstring_view kEllipsis = L"...";
// Longer than most lines.
constexpr std::size_t kFirstGuess = 128;

// Chinese and Japanese need no blank for a line to end.
bool IsIdeographic(wchar_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF9F);
}

bool MayBreakBefore(std::wstring_view text, std::size_t at) {
    constexpr std::wstring_view kOpening = L"(\u300C\u300E\u300A\u3010\uFF08";
    constexpr std::wstring_view kClosing = L").,!?\u3001\u3002\u300D\u300F\u300B\u3011\u30FC\uFF01\uFF09\uFF0C\uFF1F";
    const wchar_t before = text[at - 1];
    const wchar_t after = text[at];
    if (before == L' ' || after == L' ')
        return true;
    return (IsIdeographic(before) || IsIdeographic(after)) && kOpening.find(before) == kOpening.npos &&
           kClosing.find(after) == kClosing.npos;
}

} // namespace

TTextGauge::TExtent TTextGauge::LineExtent() {
    TEXTMETRICW metrics{};
    GetTextMetricsW(FCanvas.Handle(), &metrics);
    return {std::max<int>(metrics.tmAscent, 1), metrics.tmDescent};
}

int TTextGauge::Width(std::wstring_view text) {
    return text.empty() ? 0 : FCanvas.MeasureText({}, text, kRunFlags).Width();
}

std::size_t TTextGauge::FittingLength(std::wstring_view text, int room) {
    std::size_t fits = 0;
    std::size_t tooLong = std::min(kFirstGuess, text.size());
    while (Width(text.substr(0, tooLong)) <= room) {
        if (tooLong == text.size())
            return tooLong;
        fits = std::exchange(tooLong, std::min(2 * tooLong, text.size()));
    }
    while (fits + 1 < tooLong) {
        const std::size_t middle = (fits + tooLong) / 2;
        (Width(text.substr(0, middle)) <= room ? fits : tooLong) = middle;
    }
    return fits > 0 && IS_HIGH_SURROGATE(text[fits - 1]) ? fits - 1 : fits;
}

std::wstring TTextGauge::WithEllipsis(std::wstring_view text, int room, bool isPath) {
    std::wstring ending(kEllipsis);
    if (const std::size_t slash = text.rfind(L'\\'); isPath && slash != text.npos) {
        ending += text.substr(slash);
        text = text.substr(0, slash);
    }
    return std::wstring(text.substr(0, FittingLength(text, room - Width(ending)))) + ending;
}

std::size_t LastLineBreak(std::wstring_view text, std::size_t limit) {
    while (limit > 0 && limit < text.size() && !MayBreakBefore(text, limit))
        --limit;
    return limit;
}

std::size_t FirstLineBreak(std::wstring_view text) {
    std::size_t at = 1;
    while (at < text.size() && !MayBreakBefore(text, at))
        ++at;
    return at;
}

} // namespace vexo
