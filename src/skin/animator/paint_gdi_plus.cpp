/*
 * Paints the layers through GDI+ and also turns a picture of any kind into raw pixels. For each
 * visible layer the converted pixels come from PrepareImage, are copied only if blur, opacity or a
 * colour key has to change them, and are then drawn whole or as a pie under a temporary transform.
 * The caption follows untransformed. One Graphics object serves all layers, so a state set for one
 * layer lasts until it is reset or replaced.
 */
#include "skin/animator/layer_painting.h"

#include "base/exception.h"
#include "base/stream.h"
#include "imaging/blur/blur_bits.h"
#include "imaging/gp_bitmap.h"
#include "ui/graphics/device_context.h"
#include "ui/graphics/gdi_plus.h"

#include <cstdlib>

namespace vexo {
namespace {

using Gdiplus::Graphics;
using Gdiplus::RectF;

void Check(Gdiplus::Status status) {
    if (status != Gdiplus::Ok)
        throw Exception(L"GDI+ could not paint");
}

RectF ToRectF(const TRect& rect) {
    return {static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.Width()),
            static_cast<float>(rect.Height())};
}

Gdiplus::Color ToGdiPlusColor(TColor color, std::uint8_t alpha) {
    const COLORREF rgb = ColorToRGB(color);
    return {alpha, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

void ApplyLook(Graphics& graphics, const TAnimatorLook& look) {
    using namespace Gdiplus;
    struct TModes {
        SmoothingMode Smoothing;
        InterpolationMode Interpolation;
        CompositingQuality Compositing;
        TextRenderingHint Text;
    };
    // One row for each TRdAniQuality, in the order of its values, which index the table.
    static constexpr TModes kByQuality[] = {
        {SmoothingModeHighSpeed, InterpolationModeLowQuality, CompositingQualityHighSpeed,
         TextRenderingHintSingleBitPerPixel},
        {SmoothingModeNone, InterpolationModeBilinear, CompositingQualityDefault, TextRenderingHintSystemDefault},
        {SmoothingModeHighQuality, InterpolationModeHighQuality, CompositingQualityAssumeLinear,
         TextRenderingHintAntiAlias},
    };
    const TModes& modes = kByQuality[static_cast<int>(look.Quality)];
    const TextRenderingHint byTextStyle[] = {modes.Text, TextRenderingHintAntiAlias, TextRenderingHintClearTypeGridFit};
    graphics.SetSmoothingMode(modes.Smoothing);
    graphics.SetInterpolationMode(modes.Interpolation);
    graphics.SetCompositingQuality(modes.Compositing);
    graphics.SetTextRenderingHint(byTextStyle[static_cast<int>(look.TextStyle)]);
}

bool MatchesColorKey(TBgra pixel, const TRdAniLayer& layer) {
    const auto key = static_cast<COLORREF>(layer.TransparentColor());
    // The tolerance holds for each channel by itself and includes its limits: a key value of 200
    // with a tolerance of 10 accepts 190 to 210. Alpha plays no part.
    const auto isNear = [&](int value, int keyValue) { return std::abs(value - keyValue) <= layer.TransparentToler(); };
    return isNear(pixel.Red, GetRValue(key)) && isNear(pixel.Green, GetGValue(key)) &&
           isNear(pixel.Blue, GetBValue(key));
}

// Nothing when the layer has no effect on its pixels, which then need not be copied.
std::vector<TBgra> WithEffects(const std::vector<TBgra>& plain, const TRdAniLayer& layer) {
    // Read once, because another thread may set it at any time; the test below and the whole loop
    // then use the same value.
    const std::uint8_t opacity = layer.Opacity();
    const bool keyed = layer.TransparentColor() != clNone;
    // An empty result can only mean "no effect" here, as DrawPicture has already turned away an
    // empty picture.
    if (layer.Blur() == 0 && opacity == kOpaque && !keyed)
        return {};

    std::vector<TBgra> pixels = plain;
    if (layer.Blur() > 0)
        BlurBits32(pixels, layer.Image().Width(), layer.Image().Height(), layer.Blur());
    // The blur has already run, so the key is compared with blurred colours. Opacity changes only
    // the alpha, because colours with straight alpha do not depend on it.
    for (TBgra& pixel : pixels) {
        pixel.Alpha = Premultiply(pixel.Alpha, opacity);
        if (keyed && MatchesColorKey(pixel, layer))
            pixel = {};
    }
    return pixels;
}

void TransformAboutCentre(Graphics& graphics, const TRdAniLayer& layer, const RectF& target) {
    // Inflate is added to the whole length and not to each side: a width of 100 with an Inflate of
    // 10 gives a factor of 1.1, about 5 pixels more on either side of the centre.
    const auto scale = [&](int size) { return static_cast<float>(size + layer.Inflate()) / static_cast<float>(size); };
    const bool hasSize = layer.ImageWidth() != 0 && layer.ImageHeight() != 0;
    const float centreX = target.X + target.Width / 2;
    const float centreY = target.Y + target.Height / 2;

    // GDI+ puts each new transform in front of the earlier ones, so a point meets these calls from
    // last to first: the centre goes to the origin, then the picture is turned, scaled and moved
    // back. In another order it would turn or grow about the corner of the drawing.
    graphics.TranslateTransform(centreX, centreY);
    // The size is tested first because scale divides by it. An Inflate of minus the width or
    // height gives a factor of 0, which would leave a matrix that cannot be inverted, so the
    // scaling is then left out.
    if (hasSize && scale(layer.ImageWidth()) != 0 && scale(layer.ImageHeight()) != 0)
        graphics.ScaleTransform(scale(layer.ImageWidth()), scale(layer.ImageHeight()));
    graphics.RotateTransform(layer.Rotate());
    graphics.TranslateTransform(-centreX, -centreY);
}

void DrawPie(Graphics& graphics, Gdiplus::Bitmap& bitmap, const TRdAniLayer& layer, const RectF& target) {
    Gdiplus::TextureBrush brush(&bitmap);
    // A texture is tiled from the origin, so it has to be moved to where the picture is.
    brush.TranslateTransform(target.X, target.Y);
    // This applies before the move above, so the offset is not scaled: a bitmap 50 wide in a
    // target 100 wide is stretched by 2 and then starts at target.X.
    brush.ScaleTransform(target.Width / static_cast<float>(bitmap.GetWidth()),
                         target.Height / static_cast<float>(bitmap.GetHeight()));
    // GDI+ counts angles clockwise from the right, the layer from the top. A PieStart of 0 becomes
    // -90, which is the top, and 90 becomes 0, the right.
    Check(graphics.FillPie(&brush, target, layer.PieStart() - 90, layer.PieSweep()));
}

void DrawPicture(Graphics& graphics, TRdAniLayer& layer, const TRect& box) {
    const TRect place = layer.ImageRect(box);
    if (layer.Image().Empty() || place.Intersection(box).IsEmpty())
        return;

    std::vector<TBgra>& plain = layer.PrepareImage();
    std::vector<TBgra> changed = WithEffects(plain, layer);
    const TSize size = layer.Image().Size();
    // The bitmap works on this buffer without copying it, so both vectors are declared before it
    // and outlive it. Rows follow each other without gaps: 100 pixels of 4 bytes make a stride of
    // 400.
    Gdiplus::Bitmap bitmap(size.cx, size.cy, static_cast<int>(size.cx * sizeof(TBgra)), PixelFormat32bppARGB,
                           reinterpret_cast<BYTE*>((changed.empty() ? plain : changed).data()));

    const RectF target = ToRectF(place);
    if (layer.Inflate() != 0 || layer.Rotate() != 0)
        TransformAboutCentre(graphics, layer, target);
    // The defaults, 0 and 360, come here and draw the full rectangle. FillPie stays within the
    // ellipse that fits the target, so it would lose the corners even with a full sweep.
    if (layer.PieSweep() - layer.PieStart() >= 360)
        Check(graphics.DrawImage(&bitmap, target));
    else
        DrawPie(graphics, bitmap, layer, target);
    // Without this the caption and the next layers would be inflated and turned as well.
    graphics.ResetTransform();
}

void DrawCaption(Graphics& graphics, const TRdAniLayer& layer, const TRect& box) {
    using namespace Gdiplus;
    // Left or top, right or bottom, centre: both of our enumerations have this order.
    static constexpr StringAlignment kAlignments[] = {StringAlignmentNear, StringAlignmentFar, StringAlignmentCenter};
    static constexpr StringTrimming kTrimmings[] = {StringTrimmingCharacter, StringTrimmingEllipsisPath,
                                                    StringTrimmingEllipsisCharacter, StringTrimmingEllipsisWord};
    constexpr int kLargestClearTypeHeight = -14;

    StringFormat format(layer.WordWrap() ? 0 : StringFormatFlagsNoWrap);
    format.SetAlignment(kAlignments[static_cast<int>(layer.TextAlignH())]);
    format.SetLineAlignment(kAlignments[static_cast<int>(layer.TextAlignV())]);
    format.SetTrimming(kTrimmings[static_cast<int>(layer.Ellipsis())]);
    // A negative font height is a character height in pixels, so "less than" means larger: -15 is
    // smoothed in grey, while -14 and every height above it get ClearType. This replaces the hint
    // that ApplyLook has set.
    graphics.SetTextRenderingHint(layer.Font().Height() < kLargestClearTypeHeight ? TextRenderingHintAntiAlias
                                                                                  : TextRenderingHintClearTypeGridFit);
    // Serves only to turn the GDI font handle into a GDI+ font; nothing is drawn on it.
    const TMemoryDC measuring;
    const Font font(measuring.Handle(), layer.Font().Handle());
    const SolidBrush brush(ToGdiPlusColor(layer.Font().Color(), layer.Opacity()));
    Check(graphics.DrawString(layer.Text().c_str(), -1, &font,
                              ToRectF(box.Moved(layer.TextOffsetX(), layer.TextOffsetY())), &format, &brush));
}

} // namespace

void PaintGdiPlus(HDC dc, const TRect& box, const TCollectionOf<TRdAniLayer>& layers, const TAnimatorLook& look) {
    Graphics graphics(dc);
    Check(graphics.GetLastStatus());
    ApplyLook(graphics, look);
    // With clNone the layers are painted over what the device context already holds.
    if (look.Color != clNone) {
        const Gdiplus::SolidBrush background(ToGdiPlusColor(look.Color, kOpaque));
        graphics.FillRectangle(&background, ToRectF(box));
    }
    for (TRdAniLayer& layer : layers.Items()) {
        if (!layer.Visible())
            continue;
        DrawPicture(graphics, layer, box);
        if (!layer.Text().empty())
            DrawCaption(graphics, layer, box);
    }
}

std::vector<TBgra> ReadPixelsWithGdiPlus(const TGraphic& graphic) {
    // The picture is saved in its own format and decoded again by GDI+, which spares a separate
    // conversion for each kind of TGraphic.
    TMemoryStream file;
    graphic.SaveToStream(file);
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = LoadGPBitmapFromStream(file);
    if (!bitmap)
        throw EInvalidGraphic(L"GDI+ cannot read the picture");

    const TSize size = graphic.Size();
    // The cast comes before the multiplication, so the product is not computed as an int.
    std::vector<TBgra> pixels(static_cast<std::size_t>(size.cx) * size.cy);
    Gdiplus::BitmapData rows{.Stride = static_cast<int>(size.cx * sizeof(TBgra)), .Scan0 = pixels.data()};
    const Gdiplus::Rect all(0, 0, size.cx, size.cy);
    // ImageLockModeUserInputBuf makes LockBits write into the buffer given in Scan0, converted to
    // 32 bits with straight alpha. The vector must therefore have its full size before the call
    // and must not be resized until UnlockBits.
    Check(bitmap->LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppARGB,
                           &rows));
    bitmap->UnlockBits(&rows);
    return pixels;
}

} // namespace vexo
