/*
 * Mends the alpha of GDI drawing by copying the visible box of the DC and working on the pixels in
 * memory. CompositeInk has the drawing done over white, restores the old pixels and blends the ink
 * over them, while CompositeChanges compares the box before and after. When clipping leaves
 * nothing of the box, the drawing still runs, so that its result and side effects remain.
 */
#include "imaging/drawing/compositing.h"

#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/drawing/real_gdi.h"
#include "imaging/png/scratch_images.h"
#include "ui/graphics/device_context.h"

#include <algorithm>

namespace vexo {
namespace {

// GDI never draws this: whatever it draws has alpha 0.
constexpr TBgra kUntouched = GrayPixel(255, kOpaque);

// A box of a DC as it was at one moment, alpha included.
class TBoxCopy {
public:
    TBoxCopy(HDC dc, const TRect& box)
        : FDC(dc), FBox(box), FPixels(NewScratchImage(box.Size(), TAlphaMode::Premultiplied)) {
        RealGdi().BitBlt(FPixels->Canvas().Handle(), 0, 0, box.Width(), box.Height(), dc, box.left, box.top, SRCCOPY);
        // GDI may batch its calls, and Row reads the pixels straight from memory, so the copy must
        // be finished first.
        GdiFlush();
    }

    std::span<TBgra> Row(int y) const { return FPixels->Scanline32(y).first(static_cast<std::size_t>(FBox.Width())); }

    void PutBack() const {
        RealGdi().BitBlt(FDC, FBox.left, FBox.top, FBox.Width(), FBox.Height(), FPixels->Canvas().Handle(), 0, 0,
                         SRCCOPY);
    }

    // Unlike PutBack this blends, so transparent pixels leave the DC as it is.
    void BlendBack() const { FPixels->DrawToDC(FDC, FBox, TRect(FBox.Size())); }

private:
    HDC FDC;
    TRect FBox;
    TPngImagePtr FPixels;
};

TRect VisiblePart(HDC dc, const TRect& box) {
    return box.Intersection(ClipBox(dc).value_or(box));
}

} // namespace

bool CompositeInk(HDC dc, const TRect& box, const TGdiDrawing& draw, const TShading& shade) {
    const TRect visible = VisiblePart(dc, box);
    if (visible.IsEmpty())
        return draw();

    const TBoxCopy before(dc, visible);
    // Sets all 32 bits, which is exactly kUntouched. Even white ink can be told from it, since GDI
    // leaves alpha 0 there.
    RasterOperation(dc, visible, WHITENESS);
    const bool drawn = draw();
    const TBoxCopy ink(dc, visible);
    // Comes before the check, so that a failed drawing leaves neither white nor half its ink
    // behind.
    before.PutBack();
    if (!drawn)
        return false;

    for (int y = 0; y < visible.Height(); ++y) {
        for (TBgra& pixel : ink.Row(y))
            pixel = pixel == kUntouched ? TBgra{} : shade(pixel);
    }
    ink.BlendBack();
    return true;
}

bool CompositeInk(HDC dc, const TRect& box, const TGdiDrawing& draw, std::uint8_t opacity) {
    // At opacity 128 a drawn red of 200 becomes about 100 with alpha 128.
    return CompositeInk(dc, box, draw, [=](TBgra drawn) { return Premultiplied(WithAlpha(drawn, opacity)); });
}

bool CompositeChanges(HDC dc, const TRect& box, const TGdiDrawing& draw) {
    const TRect visible = VisiblePart(dc, box);
    if (visible.IsEmpty())
        return draw();

    const TBoxCopy before(dc, visible);
    const bool drawn = draw();
    const TBoxCopy after(dc, visible);
    for (int y = 0; y < visible.Height(); ++y) {
        // The alpha is compared too, so an opaque pixel redrawn in its old colour counts as
        // changed and becomes opaque again.
        std::ranges::transform(after.Row(y), before.Row(y), after.Row(y).begin(),
                               [](TBgra now, TBgra old) { return now == old ? old : WithAlpha(now, kOpaque); });
    }
    after.PutBack();
    return drawn;
}

void BlendColor(HDC dc, const TRect& area, COLORREF color) {
    const TPngImagePtr dot = NewScratchImage({1, 1}, TAlphaMode::Premultiplied);
    // One premultiplied pixel is enough, as drawing it stretches it over the whole area.
    dot->Scanline32(0)[0] = Premultiplied(WithAlpha(ColorToPixel(color), OpacityOfRgb(color)));
    dot->DrawToDC(dc, area, {0, 0, 1, 1});
}

bool IsBoxOpaque(HDC dc, const TRect& box) {
    const TRect visible = VisiblePart(dc, box);
    if (visible.IsEmpty())
        return true;
    const TBoxCopy copy(dc, visible);
    for (int y = 0; y < visible.Height(); ++y) {
        if (!std::ranges::all_of(copy.Row(y), [](TBgra pixel) { return pixel.Alpha == kOpaque; }))
            return false;
    }
    return true;
}

} // namespace vexo
