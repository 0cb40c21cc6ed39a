#include "ui/message.h"

namespace vexo {

void TMessage::SetPoint(TPoint point) {
    LParam = PointToLParam(point);
}

LPARAM PointToLParam(TPoint point) {
    return MAKELPARAM(point.x, point.y);
}

} // namespace vexo
