#include "ui/graphics/device_context.h"

namespace vexo {

std::optional<TRect> ClipBox(HDC dc) {
    TRect box;
    if (GetClipBox(dc, &box) == ERROR)
        return std::nullopt;
    return box;
}

void MoveWindowOrg(HDC dc, int dx, int dy) {
    OffsetWindowOrgEx(dc, -dx, -dy, nullptr);
}

int ScreenPixelsPerInch() {
    // Every font asks, and the answer does not change while the program runs.
    static const int pixels = GetDeviceCaps(TWindowDC().Handle(), LOGPIXELSY);
    return pixels > 0 ? pixels : USER_DEFAULT_SCREEN_DPI;
}

} // namespace vexo
