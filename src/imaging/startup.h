#pragma once

#include "base/scope.h"
#include "imaging/patching/detour.h"

namespace vexo {

// While this lives, pictures know the PNG and RDG formats, any name is a colour, and GDI keeps the alpha of a PNG
// picture's canvas right. The main thread makes one, before other threads start and before any form is read.
class TImagingStartup : TPinned {
public:
    TImagingStartup();
    ~TImagingStartup();

private:
    TDetour FDefineProperties;
    TDetour FLoadFromFile;
    TDetour FGetColorValues;
    TDetour FColorToIdent;
    TDetour FIdentToColor;
    TDetour FColorToRGB;
};

} // namespace vexo
