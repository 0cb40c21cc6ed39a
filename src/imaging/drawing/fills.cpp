#include "imaging/drawing/fills.h"

#include "base/handle.h"
#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/compositing.h"
#include "imaging/drawing/dc_registry.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/png/scratch_images.h"
#include "ui/graphics/bitmap.h"

#include <algorithm>
#include <array>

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

// The platform's gradient. On a 32-bit DIB it writes alpha 0.
void PlatformGradient(HDC dc, const TRect& rect, TBgra from, TBgra to, bool horizontal) {
    const auto vertex = [](TPoint at, TBgra color) {
        return TRIVERTEX{at.x,
                         at.y,
                         static_cast<COLOR16>(color.Red << 8),
                         static_cast<COLOR16>(color.Green << 8),
                         static_cast<COLOR16>(color.Blue << 8),
                         0};
    };
    std::array vertices{vertex(rect.TopLeft(), from), vertex(rect.BottomRight(), to)};
    GRADIENT_RECT mesh{0, 1};
    GdiGradientFill(dc, vertices.data(), vertices.size(), &mesh, 1,
                    horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

// Where alpha counts, the gradient is drawn inverted between two inversions of all 32 bits, which leave its colours
// right and its alpha 255.
void DrawOpaqueGradient(HDC dc, const TRect& rect, TBgra from, TBgra to, bool horizontal) {
    if (!IsPngAlphaDC(dc)) {
        PlatformGradient(dc, rect, from, to, horizontal);
        return;
    }
    const auto inverted = [](TBgra color) {
        return TBgra{static_cast<std::uint8_t>(~color.Blue), static_cast<std::uint8_t>(~color.Green),
                     static_cast<std::uint8_t>(~color.Red)};
    };
    RasterOperation(dc, rect, DSTINVERT);
    PlatformGradient(dc, rect, inverted(from), inverted(to), horizontal);
    RasterOperation(dc, rect, DSTINVERT);
}

// The platform's gradient with a ramp of opacity, in one row or column, which drawing then spreads over the rectangle.
void DrawTranslucentGradient(TCanvas& canvas, const TRect& rect, TBgra from, TBgra to, bool horizontal) {
    constexpr int kLongestRamp = 65536;
    const int length = std::min(horizontal ? rect.Width() : rect.Height(), kLongestRamp);
    const TSize size = horizontal ? TSize(length, 1) : TSize(1, length);
    const TPngImagePtr strip = NewScratchImage(size);
    PlatformGradient(strip->Canvas().Handle(), TRect(size), from, to, horizontal);
    GdiFlush();
    for (int i = 0; i < length; ++i)
        strip->Scanline32(horizontal ? 0 : i)[horizontal ? i : 0].Alpha = Ramp(from.Alpha, to.Alpha, i, length - 1);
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

    const bool horizontal = direction == TGradientDirection::LeftToRight;
    if (from != to && from.Alpha == kOpaque && to.Alpha == kOpaque) {
        DrawOpaqueGradient(canvas.Handle(), rect, from, to, horizontal);
        canvas.Changed();
        return;
    }
    if (from != to) {
        DrawTranslucentGradient(canvas, rect, from, to, horizontal);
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
