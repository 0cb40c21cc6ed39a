// The choice among the three ways to draw a picture: a plain copy, AlphaBlend, and our own compositor.

#include "imaging/drawing/fast_draw.h"
#include "imaging/drawing/pixel_routines.h"
#include "imaging/drawing/real_gdi.h"
#include "imaging/png/compositor.h"
#include "imaging/png/dib_surface.h"
#include "imaging/png/pixel_reader.h"
#include "imaging/png/png_image.h"
#include "imaging/png/scratch_images.h"
#include "ui/graphics/device_context.h"

#include <algorithm>

namespace vexo {
namespace {

using enum TPngSmoothFilter;

constexpr std::int64_t kMaxPixelsStretchedByGdi = 1'000'000;
// GDI's own limit. Within it, no size and no offset overflows.
constexpr int kMaxCoordinate = 1 << 27;

bool IsDrawable(const TRect& rect) {
    return !rect.IsEmpty() && std::min(rect.left, rect.top) >= -kMaxCoordinate &&
           std::max(rect.right, rect.bottom) <= kMaxCoordinate;
}

bool TryBlit(HDC dc, const TPngImage& picture, const TDrawJob& job) {
    const TDrawOptions& options = job.Options;
    if (!options.AllowBlit || options.Opacity != kOpaque || options.GrayMode || options.SmoothFilter != psfDefault)
        return false;
    if (picture.AlphaKind() == TAlphaKind::None)
        return FastDrawPicture(dc, picture, job.Target, job.Source);
    // A palette may hold its transparent colour a second time, opaque.
    return picture.AlphaKind() == TAlphaKind::SingleColor && picture.Header().ColorType != TPngColorType::Palette &&
           FastDrawPicture(dc, picture, job.Target, job.Source, picture.TransparentColor());
}

bool SuitsGdi(const TPngImage& picture, const TDrawJob& job) {
    const TPngColorType type = picture.Header().ColorType;
    if (type == TPngColorType::Gray || type == TPngColorType::GrayAlpha)
        return false;
    const TRect& source = job.Source;
    if ((job.ScalesX() && (source.left < 0 || source.right > picture.Width())) ||
        (job.ScalesY() && (source.top < 0 || source.bottom > picture.Height())))
        return false;
    if (job.Scales() && std::int64_t{source.Width()} * source.Height() > kMaxPixelsStretchedByGdi)
        return false;
    // There is nothing to smooth along an axis that is unscaled or comes from a single pixel.
    return job.Options.SmoothFilter == psfDefault ||
           ((!job.ScalesX() || source.Width() == 1) && (!job.ScalesY() || source.Height() == 1));
}

// Cuts each unscaled axis down to what the picture has and the DC shows.
TDrawJob Clipped(TDrawJob job, TSize pictureSize, const TRect& clip) {
    const auto cut = [&](LONG RECT::*low, LONG RECT::*high, LONG size) {
        const LONG shift = job.Target.*low - job.Source.*low;
        job.Source.*low = std::max({job.Source.*low, LONG{}, clip.*low - shift});
        job.Source.*high = std::min({job.Source.*high, size, clip.*high - shift});
        job.Target.*low = job.Source.*low + shift;
        job.Target.*high = job.Source.*high + shift;
    };
    if (!job.ScalesX())
        cut(&RECT::left, &RECT::right, pictureSize.cx);
    if (!job.ScalesY())
        cut(&RECT::top, &RECT::bottom, pictureSize.cy);
    return job;
}

// The job's source as GDI wants it, in the top left corner of a scratch picture.
TPngImagePtr PremultipliedCopy(const TPngImage& picture, const TDrawJob& job) {
    TPngImagePtr scratch = NewScratchImage(job.Source.Size());
    TPixelBuffer& copy = scratch->OwnPixels();
    const TPixelReader reader(picture);
    const TPixelConversion conversion{.Gray = job.Options.GrayMode,
                                      .Premultiply = picture.AlphaMode() != TAlphaMode::Premultiplied,
                                      .ColorKey = reader.Key()};
    if (reader.IsIndexed()) {
        reader.CopyTo(copy, job.Source);
        ConvertPixelsTo32(copy, copy, {TRect(job.Source.Size())}, conversion);
    } else {
        ConvertPixelsTo32(picture.Pixels(), copy, {job.Source}, conversion);
    }
    return scratch;
}

void Transfer(HDC dc, const TRect& to, HDC sourceDC, const TRect& from, std::uint8_t opacity, bool blend) {
    const int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
    if (blend)
        AlphaBlend(dc, to.left, to.top, to.Width(), to.Height(), sourceDC, from.left, from.top, from.Width(),
                   from.Height(), {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA});
    else
        RealGdi().StretchBlt(dc, to.left, to.top, to.Width(), to.Height(), sourceDC, from.left, from.top, from.Width(),
                             from.Height(), SRCCOPY);
    SetStretchBltMode(dc, previousMode);
}

// `ownDC` is the picture's, if it has one.
void DrawThroughGdi(HDC dc, const TPngImage& picture, HDC ownDC, const TDrawJob& job) {
    if (job.Source.IsEmpty())
        return;
    const std::uint8_t opacity = job.Options.Opacity;
    if (ownDC && ownDC != dc && picture.BitsPerPixel() == 32 && picture.AlphaMode() == TAlphaMode::Premultiplied &&
        !job.Options.GrayMode && !picture.TransparentColor()) {
        Transfer(dc, job.Target, ownDC, job.Source, opacity, true);
        return;
    }
    const TPngImagePtr copy = PremultipliedCopy(picture, job);
    Transfer(dc, job.Target, copy->Canvas().Handle(), TRect(job.Source.Size()), opacity,
             opacity < kOpaque || picture.AlphaKind() != TAlphaKind::None);
}

} // namespace

void TPngImage::Draw(TCanvas& canvas, const TRect& rect) {
    DrawTransparent(canvas, rect, kOpaque);
}

void TPngImage::DrawTransparent(TCanvas& canvas, const TRect& rect, std::uint8_t opacity) {
    if (!Empty())
        DrawEx(canvas, rect, TRect(Size()), {.Opacity = Product(opacity, AlphaBlendValue()), .GrayMode = GrayMode()});
}

void TPngImage::DrawEx(TCanvas& canvas, const TRect& target, const TRect& source, const TDrawOptions& options) {
    DrawToDC(canvas.Handle(), target, source, options);
    canvas.Changed();
}

void TPngImage::DrawToDC(HDC dc, const TRect& target, const TRect& source, const TDrawOptions& options) const {
    TDrawJob job{target.Normalized(), source.Normalized(), options};
    if (options.Opacity == 0 || !IsDrawable(job.Target) || !IsDrawable(job.Source))
        return;
    const TRect clip = ClipBox(dc).value_or(TRect());
    if (clip.IsEmpty() || !RectVisible(dc, &job.Target) || Pixels().Empty())
        return;
    if (options.SmoothFilter == psfDefault)
        job.Options.SmoothFilter = SmoothFilter();

    if (TryBlit(dc, *this, job))
        return;
    if (SuitsGdi(*this, job))
        DrawThroughGdi(dc, *this, FSurface ? FSurface->DC() : nullptr, Clipped(job, Size(), clip));
    else
        Composite(dc, *this, job, job.Target.Intersection(clip));
}

} // namespace vexo
