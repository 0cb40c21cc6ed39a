#pragma once

#include "skin/html/markup_content.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/device_context.h"

#include <string>
#include <string_view>

namespace vexo {

// Runs of markup are measured and drawn alike.
inline constexpr UINT kRunFlags = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS | DT_NOCLIP;

// Measures text in one font at a time and finds where to divide it. It lives for one layout.
class TTextGauge {
public:
    void SetFont(const TMarkupFont& font) { font.ApplyTo(FCanvas.Font()); }

    struct TExtent {
        int Ascent = 0;
        int Descent = 0;
    };
    TExtent LineExtent();
    int Width(std::wstring_view text);

    // How many characters fit. The time depends on that number, not on the length of the text.
    std::size_t FittingLength(std::wstring_view text, int room);
    // As much as fits together with the dots. Of a path they replace what comes before the last backslash.
    std::wstring WithEllipsis(std::wstring_view text, int room, bool isPath);

private:
    TMemoryDC FDC;
    TCanvas FCanvas{FDC.Handle()};
};

// The last place up to `limit` where a line may end, or 0; and the first one, or the text's length.
std::size_t LastLineBreak(std::wstring_view text, std::size_t limit);
std::size_t FirstLineBreak(std::wstring_view text);

} // namespace vexo
