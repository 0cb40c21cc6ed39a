#include "ui/frame.h"

#include "ui/property.h"

namespace vexo {

TFrame::TFrame(TComponent* owner) : TWinControl(owner) {
    ControlStyle().Include(TControlStyleFlag::csAcceptsControls);
    StoreBounds({0, 0, 320, 240});
}

const TPropertyTable& TFrame::Properties() const {
    static const TPropertyTable table = TProperties<TFrame>(L"TFrame", TWinControl::Properties());
    return table;
}

} // namespace vexo
