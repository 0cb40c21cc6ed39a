#include "ui/graphics/pen.h"

#include <utility>

namespace vexo {

void TPen::SetColor(TColor value) {
    Change({value, Width(), Style(), Mode()});
}

void TPen::SetWidth(int value) {
    if (value >= 0)
        Change({Color(), value, Style(), Mode()});
}

void TPen::SetStyle(TPenStyle value) {
    Change({Color(), Width(), value, Mode()});
}

void TPen::SetMode(TPenMode value) {
    Change({Color(), Width(), Style(), value});
}

void TPen::Change(const TValues& values) {
    if (FValues == values)
        return;
    FValues = values;
    // The old GDI pen lives until the canvas has let go of it.
    const auto previous = std::exchange(FHandle, {});
    OnChange();
}

HPEN TPen::Handle() const {
    if (!FHandle)
        FHandle.Reset(CreatePen(static_cast<int>(Style()), Width(), ColorToRGB(Color())));
    return FHandle.Get();
}

} // namespace vexo
