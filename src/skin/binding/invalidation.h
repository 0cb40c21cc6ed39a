#pragma once

// Keeps see-through windows up to date when what lies behind them changes. Use these in place of InvalidateRect, of
// which the images of the compositor would know nothing. A null area is the whole window.

#include "base/win32.h"

namespace vexo {

// Which see-through windows hear of a change: those in the window, or those above it and above its parents.
enum class TSkinSpread { Siblings, Children, All, AllAtOnce };

// Asks for a paint of the area, and of every see-through window that shows it. On any thread but the main one this is
// just InvalidateRect, which does not make a TSkinnedWindow paint its content anew.
bool SkinInvalidateRect(HWND window, const RECT* area, bool erase);

// The same without a paint of the window itself.
void SkinInvalidateRect(HWND window, const RECT* area, TSkinSpread spread);

// Whether the window gets another position, size or place among its siblings.
constexpr bool ChangesPlace(const WINDOWPOS& position) {
    constexpr UINT kStays = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    return (position.flags & kStays) != kStays;
}

// How far beyond an area a blur of this radius carries a change.
constexpr int BlurReach(int radius) {
    return radius > 0 ? radius + 2 : 0;
}

} // namespace vexo
