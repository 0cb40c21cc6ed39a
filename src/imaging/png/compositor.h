#pragma once

#include "base/win32.h"
#include "imaging/draw_options.h"
#include "ui/graphics/geometry.h"

namespace vexo {

class TPngImage;

// A part of a picture, where it goes and how. Neither rectangle is empty.
struct TDrawJob {
    TRect Target;
    TRect Source;
    TDrawOptions Options;

    bool ScalesX() const { return Target.Width() != Source.Width(); }
    bool ScalesY() const { return Target.Height() != Source.Height(); }
    bool Scales() const { return ScalesX() || ScalesY(); }
};

// Draws what GDI cannot: reads back the part `visible` of the target, blends the picture over it pixel by pixel, alpha
// included, and writes it again. Whatever of the source lies outside the picture draws nothing.
void Composite(HDC dc, const TPngImage& picture, const TDrawJob& job, const TRect& visible);

} // namespace vexo
