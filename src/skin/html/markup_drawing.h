#pragma once

#include "skin/html/markup_layout.h"

namespace vexo {

class TCanvas;

struct TMarkupEffects {
    // With clNone, SHAD draws no shadow.
    TColor ShadowColor = clNone;
    int ShadowOffset = 2;
    // The anchor that gets a focus rectangle.
    int FocusAnchor = -1;
};

// The canvas keeps its font, pen and brush.
void DrawMarkup(TCanvas& canvas, const TMarkupLayout& layout, const TMarkupEffects& effects = {});

} // namespace vexo
