#pragma once

// The window is drawn for 96 DPI. On a scaled desktop Windows may stretch it, as long as it then still fits the screen;
// where it would not, the process declares itself DPI aware and the window keeps its size in pixels.

#include "base/win32.h"

namespace vexo {

// The screen as a process sees it before it has declared anything.
struct TScreenFacts {
    // The process is unaware and is shown 96 DPI, either because that is so or because Windows would stretch it.
    bool At96Dpi = false;
    // What the user has chosen.
    int AppliedDpi = USER_DEFAULT_SCREEN_DPI;
    SIZE Screen{};
    SIZE WorkArea{};
};

bool ShouldBeDpiAware(const TScreenFacts& facts);

// Measures, decides and declares. Must come before the first window.
void ChooseDpiAwareness();

} // namespace vexo
