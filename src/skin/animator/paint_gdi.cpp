/*
 * Paints the visible layers with plain GDI in collection order, so a later layer covers an earlier
 * one. Each layer draws its picture first and its text over that. A picture with an angle is first
 * turned in an off-screen bitmap, and that bitmap then goes through the same DrawTransparent call
 * as an upright picture, with the same inflation and opacity.
 */
#include "skin/animator/layer_painting.h"

#include "ui/graphics/bitmap.h"
#include "ui/graphics/canvas.h"

#include <cmath>
#include <numbers>

namespace vexo {
namespace {

// Draws the picture into a bitmap of its size, and over that the same picture turned about its centre.
void DrawRotated(TBitmap& target, TGraphic& picture, float degrees) {
    TBitmap upright(picture.Size(), TPixelFormat::pf24bit);
    upright.Canvas().Draw(0, 0, picture);
    target.Assign(&upright);

    const double angle = degrees * std::numbers::pi / 180;
    const double halfWidth = picture.Width() / 2.0;
    const double halfHeight = picture.Height() / 2.0;
    const auto turned = [&](double x, double y) {
        return POINT{std::lround(halfWidth + x * std::cos(angle) - y * std::sin(angle)),
                     std::lround(halfHeight + x * std::sin(angle) + y * std::cos(angle))};
    };
    // PlgBlt takes the images of the top left, top right and bottom left corners and works out the
    // fourth. With 100 by 50 pixels at 90 degrees, the top left corner, (-50, -25) from the
    // centre, lands at (75, -25); whatever falls outside the bitmap is cut off.
    const POINT corners[] = {turned(-halfWidth, -halfHeight), turned(halfWidth, -halfHeight),
                             turned(-halfWidth, halfHeight)};
    PlgBlt(target.Canvas().Handle(), corners, upright.Canvas().Handle(), 0, 0, picture.Width(), picture.Height(),
           nullptr, 0, 0);
}

void DrawPicture(TCanvas& canvas, const TRdAniLayer& layer, const TRect& box) {
    const TRect place = layer.ImageRect(box);
    if (layer.Image().Empty() || place.Intersection(box).IsEmpty())
        return;

    TGraphic* picture = layer.Image().Graphic();
    TBitmap rotated;
    if (layer.Rotate() != 0) {
        DrawRotated(rotated, *picture, layer.Rotate());
        picture = &rotated;
    }
    // At the picture's own size this draws unstretched.
    picture->DrawTransparent(canvas, place.Inflated(layer.Inflate(), layer.Inflate()), layer.Opacity());
}

UINT TextFlags(const TRdAniLayer& layer) {
    static constexpr UINT kVertical[] = {DT_TOP, DT_BOTTOM, DT_VCENTER};
    static constexpr UINT kEllipses[] = {0, DT_PATH_ELLIPSIS, DT_END_ELLIPSIS, DT_END_ELLIPSIS};
    return AlignmentFlag(layer.TextAlignH()) | kVertical[static_cast<int>(layer.TextAlignV())] |
           kEllipses[static_cast<int>(layer.Ellipsis())] | (layer.WordWrap() ? DT_WORDBREAK : DT_SINGLELINE);
}

} // namespace

void PaintGdi(TCanvas& canvas, const TRect& box, const TCollectionOf<TRdAniLayer>& layers) {
    const TSavedCanvas saved(canvas);
    // The layers' fonts and the clear brush are set on this second canvas over the same handle,
    // not on the caller's canvas object.
    TCanvas own(canvas.Handle());
    own.Brush().SetStyle(TBrushStyle::bsClear);
    for (const TRdAniLayer& layer : layers.Items()) {
        if (!layer.Visible())
            continue;
        DrawPicture(own, layer, box);
        own.Font().Assign(&layer.Font());
        own.TextRect(box.Moved(layer.TextOffsetX(), layer.TextOffsetY()), layer.Text(), TextFlags(layer));
    }
}

} // namespace vexo
