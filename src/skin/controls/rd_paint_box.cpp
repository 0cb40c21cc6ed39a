#include "skin/controls/rd_paint_box.h"

#include "ui/property.h"

namespace vexo {

const TPropertyTable& TRdPaintBox::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TRdPaintBox>(L"TRdPaintBox", TSkinnedGraphic::Properties())
        .Add(L"HitTest", &TRdPaintBox::HitTest, &TRdPaintBox::SetHitTest).Default(true);
    // clang-format on
    return table;
}

} // namespace vexo
