#include "imaging/drawing/fast_draw.h"

#include "imaging/drawing/dc_registry.h"
#include "imaging/drawing/pixel_routines.h"
#include "imaging/drawing/real_gdi.h"
#include "imaging/png/dib_surface.h"
#include "imaging/png/scratch_images.h"
#include "ui/graphics/device_context.h"

namespace vexo {
namespace {

struct TBlit {
    TRect Target;
    TRect Source;
};

// What is left of a blit within the picture and the clip box. An axis that comes from a single pixel keeps that pixel.
TBlit Clipped(const TBlit& blit, TSize picture, const TRect& clip) {
    const bool spreadsX = blit.Source.Width() != blit.Target.Width();
    const bool spreadsY = blit.Source.Height() != blit.Target.Height();
    const TPoint shift = blit.Target.TopLeft() - blit.Source.TopLeft();

    TRect source = blit.Source.Intersection(TRect(picture));
    if (source.IsEmpty())
        return {};
    const TRect covered = source.Moved(shift);
    const TRect target = TRect(covered.left, covered.top, spreadsX ? blit.Target.right : covered.right,
                               spreadsY ? blit.Target.bottom : covered.bottom)
                             .Intersection(clip);
    const TRect needed = target.Moved(-shift);
    if (!spreadsX)
        source = TRect(needed.left, source.top, needed.right, source.bottom);
    if (!spreadsY)
        source = TRect(source.left, needed.top, source.right, needed.bottom);
    return {target, source};
}

// Windows is given only the rows that it needs.
void BlitDIBBand(HDC dc, const TPngImage& picture, const TBlit& blit) {
    const TPixelBuffer& pixels = picture.Pixels();
    TPixelLayout band = pixels.Layout();
    band.Height = blit.Source.Height();
    TDibInfo info = DibInfoOf(band, picture.Document().ColorTable);

    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, blit.Target.left, blit.Target.top, blit.Target.Width(), blit.Target.Height(), blit.Source.left, 0,
                  blit.Source.Width(), band.Height, pixels.Row(blit.Source.top).data(), info.Get(), DIB_RGB_COLORS,
                  SRCCOPY);
    SetStretchBltMode(dc, oldMode);
}

// The part of the picture in the top left corner of a scratch picture, for GDI to stretch or to key. TransparentBlt
// does not look at the fourth bytes, but StretchBlt copies them onto a 32-bit DIB.
TPngImagePtr ScratchCopy(const TPngImage& picture, const TRect& source, bool opaque) {
    TPngImagePtr copy = NewScratchImage(source.Size());
    if (picture.BitsPerPixel() == 24) {
        // Opaque, as a picture drawn here has no alpha plane.
        ConvertPixelsTo32(picture.Pixels(), copy->OwnPixels(), {source});
        return copy;
    }
    BlitDIBBand(copy->Canvas().Handle(), picture, {TRect(source.Size()), source});
    GdiFlush();
    for (int y = 0; opaque && y < source.Height(); ++y) {
        for (TBgra& pixel : copy->Scanline32(y).first(source.Width()))
            pixel.Alpha = kOpaque;
    }
    return copy;
}

} // namespace

bool FastDrawPicture(HDC dc, const TPngImage& picture, const TRect& target, const TRect& source,
                     std::optional<TColor> colorKey) {
    const TBlit whole{target.Normalized(), source.Normalized()};
    const auto isSimple = [](int from, int to) { return from == to || from <= 1; };
    if (!isSimple(whole.Source.Width(), whole.Target.Width()) ||
        !isSimple(whole.Source.Height(), whole.Target.Height()) || (colorKey && IsDIB32DC(dc)))
        return false;

    const TBlit blit = Clipped(whole, picture.Size(), ClipBox(dc).value_or(TRect()));
    const TRect& to = blit.Target;
    const TSize from = blit.Source.Size();
    if (to.IsEmpty())
        return true;

    if (colorKey) {
        const TPngImagePtr copy = ScratchCopy(picture, blit.Source, false);
        GdiTransparentBlt(dc, to.left, to.top, to.Width(), to.Height(), copy->Canvas().Handle(), 0, 0, from.cx, from.cy,
                          RgbOf(*colorKey));
    } else if (IsDIB32DC(dc)) {
        const TPngImagePtr copy = ScratchCopy(picture, blit.Source, true);
        RealGdi().StretchBlt(dc, to.left, to.top, to.Width(), to.Height(), copy->Canvas().Handle(), 0, 0, from.cx,
                             from.cy, SRCCOPY);
    } else {
        BlitDIBBand(dc, picture, blit);
    }
    return true;
}

} // namespace vexo
