#include "ui/graphics/brush.h"

#include <utility>

namespace vexo {

void TBrush::Change(TColor color, TBrushStyle style) {
    if (FColor == color && FStyle == style)
        return;
    FColor = color;
    FStyle = style;
    // The old GDI brush lives until the canvas has let go of it.
    const auto previous = std::exchange(FHandle, {});
    OnChange();
}

HBRUSH TBrush::Handle() const {
    if (FStyle == TBrushStyle::bsClear)
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    if (!FHandle)
        FHandle.Reset(CreateSolidBrush(ColorToRGB(FColor)));
    return FHandle.Get();
}

} // namespace vexo
