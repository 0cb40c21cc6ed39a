#include "skin/controls/stretch_image.h"

#include "imaging/drawing/super_stretch.h"
#include "imaging/png/png_image.h"
#include "ui/property.h"

namespace vexo {

TRdStretchImage::TRdStretchImage(TComponent* owner) : TRdPaintBox(owner) {
    SetColor(clNone);
    Picture.OnChange = Picture_Bg.OnChange = [this](TPersistent&) { Invalidate(); };
    StretchOption.OnChange = [this] {
        StretchOption.AnswerMarginsRequest(Picture.Size());
        Invalidate();
    };
}

const TPropertyTable& TRdStretchImage::Properties() const {
    using T = TRdStretchImage;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdStretchImage", TRdPaintBox::Properties())
        .Redeclare(L"Color").Default(clNone)
        .Redeclare(L"ParentColor").Default(false)
        .Object(L"Picture", &T::Picture)
        .Object(L"Picture_Bg", &T::Picture_Bg)
        .Object(L"StretchOption", &T::StretchOption);
    // clang-format on
    return table;
}

void TRdStretchImage::Paint() {
    if (IsDesigning())
        DrawDesignFrame(Canvas(), ClientRect());
    Draw(Picture_Bg);
    Draw(Picture);
    TRdPaintBox::Paint();
}

void TRdStretchImage::Draw(const TPicture& picture) {
    if (picture.Empty())
        return;
    if (dynamic_cast<const TRdGraphic*>(picture.Graphic()))
        return DrawSuperStretch(Canvas(), picture.Graphic(), ClientRect(), StretchOption);
    // Not every kind of graphic can be cut into pieces.
    TPngImage copy;
    copy.Assign(picture.Graphic());
    DrawSuperStretch(Canvas(), &copy, ClientRect(), StretchOption);
}

} // namespace vexo
