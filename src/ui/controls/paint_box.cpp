#include "ui/controls/paint_box.h"

#include "ui/property.h"

namespace vexo {

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
    StoreBounds({0, 0, 105, 105});
}

const TPropertyTable& TPaintBox::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TPaintBox>(L"TPaintBox", TGraphicControl::Properties())
        .Event(L"OnPaint", &TPaintBox::OnPaint);
    // clang-format on
    return table;
}

void TPaintBox::Paint() {
    Canvas().Font().Assign(&Font());
    Canvas().Brush().SetColor(Color());
    OnPaint(*this);
}

} // namespace vexo
