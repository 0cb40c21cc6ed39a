#include "ui/controls/image.h"

#include "ui/control_hooks.h"
#include "ui/property.h"

#include <uxtheme.h>

#include <utility>

namespace vexo {
namespace {

// The largest size of the picture's shape that fits.
TSize FittedInto(TSize picture, TSize room) {
    const int height = MulDiv(picture.cy, room.cx, picture.cx);
    return height <= room.cy ? TSize(room.cx, height) : TSize(MulDiv(picture.cx, room.cy, picture.cy), room.cy);
}

} // namespace

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    StoreBounds({0, 0, 105, 105});
    FPicture.OnChange = [this](TPersistent&) { PictureChanged(); };
}

const TPropertyTable& TImage::Properties() const {
    using T = TImage;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TImage", TGraphicControl::Properties())
        .Add(L"AutoSize", &T::AutoSize, &T::SetAutoSize)
        .Add(L"Center", &T::Center, &T::SetCenter)
        .Object(L"Picture", &T::FPicture)
        .Add(L"Proportional", &T::Proportional, &T::SetProportional)
        .Add(L"Stretch", &T::Stretch, &T::SetStretch);
    // clang-format on
    return table;
}

void TImage::SetOption(bool& option, bool value) {
    if (std::exchange(option, value) != value)
        Invalidate();
}

void TImage::PictureChanged() {
    if (AutoSize())
        AdjustSize();
    // A graphic may report a change while it draws itself.
    if (!FDrawing)
        Invalidate();
}

void TImage::CanAutoSize(TSize& size) {
    if (!FPicture.Empty())
        size = FPicture.Size();
}

TRect TImage::DestRect() const {
    const TSize room = ClientRect().Size();
    TSize size = FPicture.Size();
    if (FProportional && size.cx > 0 && size.cy > 0 && (FStretch || size.cx > room.cx || size.cy > room.cy))
        size = FittedInto(size, room);
    else if (FStretch)
        size = room;
    return {FCenter ? TPoint((room.cx - size.cx) / 2, (room.cy - size.cy) / 2) : TPoint(), size};
}

void TImage::Paint() {
    TCanvas& canvas = Canvas();
    if (IsDesigning()) {
        canvas.Pen().SetStyle(TPenStyle::psDash);
        canvas.Brush().SetStyle(TBrushStyle::bsClear);
        canvas.Rectangle(ClientRect());
    }
    if (FPicture.Empty())
        return;
    const TScopedValue drawing(FDrawing, true);
    TGraphic& graphic = *FPicture.Graphic();
    if (ControlState().Contains(TControlStateFlag::csGlassPaint) && ControlHooks().NeedsOpaquePaintOnGlass(graphic))
        PaintOpaque(graphic);
    else
        canvas.StretchDraw(DestRect(), graphic);
}

// GDI leaves the alpha of what it draws at 0, which on glass would be see-through.
void TImage::PaintOpaque(TGraphic& graphic) {
    const TRect area = DestRect();
    HDC dc = nullptr;
    const HPAINTBUFFER buffer = BeginBufferedPaint(Canvas().Handle(), &area, BPBF_TOPDOWNDIB, nullptr, &dc);
    if (!buffer)
        return Canvas().StretchDraw(area, graphic);
    const TScopeExit end([&] { EndBufferedPaint(buffer, TRUE); });
    TCanvas(dc).StretchDraw(area, graphic);
    BufferedPaintSetAlpha(buffer, &area, 255);
}

} // namespace vexo
