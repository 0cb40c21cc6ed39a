#pragma once

#include "imaging/startup.h"
#include "skin/startup.h"
#include "support/ui_aids.h"
#include "ui/graphics/buffered_paint.h"
#include "ui/graphics/picture.h"

namespace vexo {

struct TSkinLayers {
    TBufferedPaintSession BufferedPaint;
    TImagingStartup Imaging;
    TStandardClasses Standard;
    TSkinStartup Skin;
};

// TUiTest with the imaging and skin layers started before its form is made, and ended after that is gone.
class TSkinTest : TSkinLayers, public TUiTest {};

// Gives the picture an opaque PNG of one colour.
void FillPicture(TPicture& picture, TColor color, TSize size = {16, 16});

} // namespace vexo
