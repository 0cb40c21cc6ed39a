// How a descriptor shows its picture: drawing, animation, pixels and copies.

#include "imaging/descriptor/rdg_image.h"

#include "imaging/drawing/super_stretch.h"
#include "imaging/png/png_image.h"
#include "ui/graphics/bitmap.h"
#include "ui/graphics/canvas.h"

#include <algorithm>

namespace vexo {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// An animation stops when nobody has drawn it for both so many frames and so long.
constexpr int kIdleFrames = 3;
// Three frames pass sooner than this unless a frame lasts longer than 1000 ms, so short frames are
// bound by this limit and long ones by the count.
constexpr milliseconds kIdleTime{3000};

// The part of a picture's row that lies between the left and right of `rect`.
std::span<std::uint8_t> CutRow(std::span<std::uint8_t> row, int width, int pixelSize, const TRect& rect,
                               TBytes& buffer) {
    // A pixel size of 0 comes from pictures of less than 8 bits per pixel, whose pixels do not
    // start on whole bytes; they yield no row.
    if (row.empty() || pixelSize == 0 || rect.IsEmpty())
        return {};
    const auto bytes = [pixelSize](int pixels) { return static_cast<std::size_t>(pixels) * pixelSize; };
    // With a width of 10 and a rectangle from -2 to 3, first is 0 and count is 3. The buffer then
    // holds five pixels, and the three real ones are copied in after two zero ones.
    const int first = std::clamp<int>(rect.left, 0, width);
    const int count = std::clamp<int>(rect.right, 0, width) - first;
    const std::span<std::uint8_t> visible = row.subspan(bytes(first), bytes(count));
    // Here the caller gets the picture's own memory, so writing to the row changes the picture.
    // Writing to the padded buffer below does not.
    if (count == rect.Width())
        return visible;
    buffer.assign(bytes(rect.Width()), 0);
    // A rectangle wholly to the right of the picture, say from 12 with a width of 10, makes first
    // - rect.left -2, which would turn into a huge offset. Its count is 0, so the copy is skipped.
    if (count > 0)
        std::ranges::copy(visible, std::span(buffer).subspan(bytes(first - rect.left)).begin());
    return buffer;
}

} // namespace

bool TRdgImage::Transparent() const {
    const TRdGraphic* last = Resolved().Last;
    return !last || last->Transparent();
}

bool TRdgImage::SupportsPartialTransparency() const {
    const TRdGraphic* last = Resolved().Last;
    return last && last->SupportsPartialTransparency();
}

void TRdgImage::DrawTransparent(TCanvas& canvas, const TRect& rect, std::uint8_t opacity) {
    const TDrawSource source = Resolved();
    // This comes before the early return, so that an animation also runs on past a frame that has
    // no picture to draw.
    StartAnimation();
    if (!source.Png || source.Png->Empty())
        return;
    if (FImgOpt.Grid().HasPieces()) {
        DrawSuperStretchEx(SourceOver(opacity), canvas, this, rect, FImgOpt);
    } else {
        source.Png->DrawEx(canvas, rect, source.Rect,
                           {.Opacity = Product(opacity, OpacityOfAlpha(source.Alpha)),
                            .GrayMode = source.Png->GrayMode(),
                            .SmoothFilter = SmoothFilter()});
    }
}

void TRdgImage::DrawToDC(HDC dc, const TRect& target, const TRect& source, std::optional<TDrawOptions> options) {
    const TDrawSource picture = Resolved();
    StartAnimation();
    if (!picture.Png)
        return;
    // Given options replace the chain's alpha instead of being multiplied with it, and DrawEx
    // always gives some. Only a default filter falls back to the descriptor's own.
    TDrawOptions effective = options.value_or(TDrawOptions{.Opacity = OpacityOfAlpha(picture.Alpha)});
    if (effective.SmoothFilter == TPngSmoothFilter::psfDefault)
        effective.SmoothFilter = SmoothFilter();
    // A source from 0 to 8 in a descriptor whose rectangle starts at 16 reads the picture from 16
    // to 24.
    picture.Png->DrawToDC(dc, target, source.Moved(picture.Rect.TopLeft()), effective);
}

void TRdgImage::DrawEx(TCanvas& canvas, const TRect& target, const TRect& source, const TDrawOptions& options) {
    DrawToDC(canvas.Handle(), target, source, options);
    canvas.Changed();
}

// Notes the time from which AnimationStep measures idleness, so a later draw also revives an
// animation that has stopped. The interval is set before the timer is switched on.
void TRdgImage::StartAnimation() {
    FLastDraw = steady_clock::now();
    UpdateTimer();
    FTimer.SetEnabled(FDescriptor.Animates());
}

void TRdgImage::AnimationStep() {
    // The longer limit counts: frames of 100 ms stop after 3000 ms without a draw, frames of 2000
    // ms only after 6000 ms.
    if (steady_clock::now() - FLastDraw > std::max(kIdleFrames * FTimer.Interval(), kIdleTime)) {
        FTimer.SetEnabled(false);
        return;
    }
    FDescriptor.NextFrame();
    UpdateTimer();
    // The link still leads to the picture of the frame just left, so it is dropped before
    // ChangedEx tells others, who may then ask for the picture.
    Link(FFrameImage, nullptr);
    ChangedEx(TGraphicChange::KeepFlag);
}

// Takes over the present frame's interval, but never switches the timer on; that is left to
// StartAnimation.
void TRdgImage::UpdateTimer() {
    if (FDescriptor.Animates())
        FTimer.SetInterval(milliseconds(FDescriptor.FrameInterval()));
    else
        FTimer.SetEnabled(false);
}

std::span<std::uint8_t> TRdgImage::Scanline(int row) {
    const TDrawSource source = Resolved();
    if (!source.Png || row < 0 || row >= source.Rect.Height())
        return {};
    const std::span<std::uint8_t> whole = source.Png->Scanline(source.Rect.top + row);
    // A padded row lives in FRow and holds until the next call that pads one. AlphaScanline has a
    // buffer of its own, so a colour row and an alpha row can be used together.
    return CutRow(whole, source.Png->Width(), source.Png->BitsPerPixel() / 8, source.Rect, FRow);
}

std::span<std::uint8_t> TRdgImage::AlphaScanline(int row) {
    const TDrawSource source = Resolved();
    if (!source.Png || row < 0 || row >= source.Rect.Height())
        return {};
    return CutRow(source.Png->AlphaScanline(source.Rect.top + row), source.Png->Width(), 1, source.Rect, FAlphaRow);
}

TColor TRdgImage::GetPixel(int x, int y) const {
    const TDrawSource source = Resolved();
    return source.Png ? source.Png->GetPixel(source.Rect.left + x, source.Rect.top + y) : TColor{};
}

// Writes into the picture at the end of the chain, not into a copy, so whoever else shows that
// picture sees the change.
void TRdgImage::SetPixel(int x, int y, TColor color) {
    if (const TDrawSource source = Resolved(); source.Png)
        source.Png->SetPixel(source.Rect.left + x, source.Rect.top + y, color);
}

void TRdgImage::AssignTo(TPersistent& destination) const {
    if (auto* bitmap = dynamic_cast<TBitmap*>(&destination))
        AssignToBitmap(*bitmap);
    else if (auto* png = dynamic_cast<TPngImage*>(&destination))
        AssignToPng(*png);
    else
        TRdGraphic::AssignTo(destination);
}

void TRdgImage::AssignToBitmap(TBitmap& bitmap) const {
    const TDrawSource source = Resolved();
    // Emptying the bitmap first leaves it empty on the early return, and lets the formats below be
    // set while there are no pixels to convert.
    bitmap.SetSize(0, 0);
    if (!source.Png || source.Png->Empty() || source.Rect.IsEmpty())
        return;
    const bool hasAlpha = source.Png->SupportsPartialTransparency();
    // The cast relies on the values of TPixelFormat being the bit counts themselves.
    bitmap.SetPixelFormat(hasAlpha ? TPixelFormat::pf32bit : static_cast<TPixelFormat>(source.Png->BitsPerPixel()));
    bitmap.SetAlphaFormat(hasAlpha ? TAlphaFormat::afDefined : TAlphaFormat::afIgnored);
    bitmap.SetSize(source.Rect.Width(), source.Rect.Height());
    if (hasAlpha) {
        // The drawing below blends with what the bitmap holds, so it has to start out fully
        // transparent.
        for (int row = 0; row < bitmap.Height(); ++row)
            std::ranges::fill(bitmap.ScanLine(row), 0);
    } else if (const HPALETTE palette = source.Png->Palette()) {
        bitmap.SetPalette(palette);
    }
    bitmap.Canvas().Draw(0, 0, Unconst());
}

void TRdgImage::AssignToPng(TPngImage& png) const {
    const TDrawSource source = Resolved();
    // The destination may be the very picture that this descriptor shows; cropping it or setting
    // its opacity would then alter the source.
    if (source.Png == &png)
        return;
    if (!source.Png || source.Png->Empty() || source.Rect.IsEmpty()) {
        png.Assign(nullptr);
        return;
    }
    if (source.Png->BitsPerPixel() >= 8) {
        png.AssignPng(*source.Png);
        if (source.Rect != TRect(png.Size()))
            png.ResizeCanvas(source.Rect.Width(), source.Rect.Height(), 0, false, source.Rect.TopLeft());
    } else {
        TBitmap bitmap;
        AssignToBitmap(bitmap);
        png.Assign(&bitmap);
    }
    png.SetAlphaBlendValue(OpacityOfAlpha(source.Alpha));
    png.SetSmoothFilter(SmoothFilter());
    png.SetTextChunk(L"RDPNG", L"", true);
}

} // namespace vexo
