#pragma once

// Paints controls into a DC that is not theirs, as far as its clipping lets anything through. Main thread only.

#include "base/win32.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/geometry.h"
#include "ui/win_control.h"

namespace vexo {

// What lies behind the control: its parent and its lower siblings. The control's client point `offset` lands on the
// DC's origin, so a DC of the whole window needs the negative of the border.
void PaintParentBackground(TControl& control, HDC dc, TPoint offset = {});
void PaintParentBackground(TControl& control, TCanvas& canvas, TPoint offset = {});

// A window with its border and all its children, with its top left corner at `corner`.
void PaintWindowedControlTo(TWinControl& control, HDC dc, TPoint corner = {});

} // namespace vexo
