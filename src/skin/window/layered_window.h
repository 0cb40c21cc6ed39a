#pragma once

#include "base/win32.h"
#include "imaging/drawing/super_stretch.h"
#include "ui/graphics/geometry.h"

#include <cstdint>

namespace vexo {

// Makes the top left part of a premultiplied image the whole of a layered window, which stays where it is.
inline void PresentLayer(HWND window, HDC image, TSize size, std::uint8_t opacity) {
    TPoint origin;
    BLENDFUNCTION blend = SourceOver(opacity);
    UpdateLayeredWindow(window, nullptr, nullptr, &size, image, &origin, 0, &blend, ULW_ALPHA);
}

} // namespace vexo
