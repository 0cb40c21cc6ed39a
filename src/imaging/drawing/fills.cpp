#include "imaging/drawing/fills.h"

#include "base/handle.h"
#include "imaging/drawing/compositing.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/png/scratch_images.h"
#include "ui/graphics/bitmap.h"

#include <algorithm>

namespace vexo {
namespace {

// With its opacity in the alpha; no colour at all counts as transparent white.
TBgra EndOfGradient(TColor color) {
    return WithAlpha(ColorToPixel(Rd_ColorToRGB(color)), ColorOpacity(color));
}

// Counted from the lower of the two, so that a ramp and its reverse round alike.
std::uint8_t Ramp(int from, int to, std::int64_t position, int last) {
    if (last == 0)
        return static_cast<std::uint8_t>(from);
    return static_cast<std::uint8_t>(to < from ? (last - position) * (from - to) / last + to
                                               : position * (to - from) / last + from);
}

// One row or column of it, which drawing then spreads over the rectangle.
void DrawGradient(TCanvas& canvas, const TRect& rect, TBgra from, TBgra to, bool horizontal) {
    constexpr int kLongestRamp = 65536;
    const int length = std::min(horizontal ? rect.Width() : rect.Height(), kLongestRamp);
    const TSize size = horizontal ? TSize(length, 1) : TSize(1, length);
    const TPngImagePtr strip = NewScratchImage(size, TAlphaMode::Premultiplied);
    for (int i = 0; i < length; ++i) {
        const auto ramp = [&](std::uint8_t TBgra::*channel) { return Ramp(from.*channel, to.*channel, i, length - 1); };
        strip->Scanline32(horizontal ? 0 : i)[horizontal ? i : 0] =
            Premultiplied({ramp(&TBgra::Blue), ramp(&TBgra::Green), ramp(&TBgra::Red), ramp(&TBgra::Alpha)});
    }
    strip->DrawEx(canvas, rect, TRect(size));
}

} // namespace

void FillGradientRect(TCanvas& canvas, const TRect& rect, TColor startColor, TColor endColor,
                      TGradientDirection direction) {
    if (startColor == clDefault)
        startColor = endColor;
    if (endColor == clDefault)
        endColor = startColor;
    const TBgra from = EndOfGradient(startColor);
    const TBgra to = EndOfGradient(endColor);
    if (rect.IsEmpty() || (from.Alpha == 0 && to.Alpha == 0))
        return;

    if (from != to) {
        DrawGradient(canvas, rect, from, to, direction == TGradientDirection::LeftToRight);
        return;
    }
    if (from.Alpha == kOpaque) {
        const TGdiHandle<HBRUSH> brush(CreateSolidBrush(RgbOf(PixelToColor(from))));
        FillRect(canvas.Handle(), &rect, brush.Get());
    } else {
        BlendColor(canvas.Handle(), rect, PixelToColor(from));
    }
    canvas.Changed();
}

void GrayBitmap(TBitmap& bitmap, bool force24) {
    if (bitmap.PixelFormat() == TPixelFormat::pfDevice && !force24)
        return;
    const int pixelSize = bitmap.PixelFormat() == TPixelFormat::pf32bit ? 4 : 3;
    if (pixelSize == 3)
        bitmap.SetPixelFormat(TPixelFormat::pf24bit);

    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::span<std::uint8_t> row = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::span<std::uint8_t> color = row.subspan(x * pixelSize, 3);
            std::ranges::fill(color, Grayed({color[0], color[1], color[2]}).Red);
        }
    }
}

} // namespace vexo
