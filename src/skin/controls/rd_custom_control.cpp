#include "skin/controls/rd_custom_control.h"

namespace vexo {

const TPropertyTable& TRdCustomControl::Properties() const {
    static const TPropertyTable table(L"TRdCustomControl", &TSkinnedWindow::Properties());
    return table;
}

} // namespace vexo
