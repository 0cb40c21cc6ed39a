#include "skin/controls/rd_image.h"

#include "ui/property.h"

namespace vexo {

const TPropertyTable& TRdImage::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TRdImage>(L"TRdImage", TSkinnedGraphic::Properties())
        .Add(L"HitTest", &TRdImage::HitTest, &TRdImage::SetHitTest).Default(true)
        .Event(L"OnPaint", &TRdImage::OnPaint)
        .Event(L"OnPaintEnd", &TRdImage::OnPaintEnd);
    // clang-format on
    return table;
}

void TRdImage::Paint() {
    Canvas().Font().Assign(&Font());
    Canvas().Brush().SetColor(Color());
    OnPaint(*this);
    TImage::Paint();
    OnPaintEnd(*this);
}

} // namespace vexo
