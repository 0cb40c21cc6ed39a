#pragma once

// The outline of a skinned form: the shape of its window and the line around it.

#include "base/handle.h"
#include "base/win32.h"
#include "skin/window/form_skin_options.h"
#include "ui/graphics/canvas.h"

namespace vexo {

TGdiHandle<HRGN> MakeWindowRegion(TSize window, const TEllipseSize& corners);

// `form` is the place of the form on the canvas.
void DrawBorderLines(TCanvas& canvas, const TRect& form, const TBorderLines& lines, const TEllipseSize& corners);

} // namespace vexo
