#include "ui/custom_control.h"

namespace vexo {

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

TCustomControl::~TCustomControl() {
    DismantleWindow();
}

void TCustomControl::PaintWindow(HDC dc) {
    const TControlCanvas::TPainting painting(FCanvas, dc);
    Paint();
}

} // namespace vexo
