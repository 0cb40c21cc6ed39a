#pragma once

#include "base/win32.h"

namespace vexo {

// Windows' own routines, whatever has been patched into the program's imports.
struct TRealGdi {
    decltype(&::BitBlt) BitBlt;
    decltype(&::StretchBlt) StretchBlt;
    decltype(&::FillRect) FillRect;
    decltype(&::DrawIconEx) DrawIconEx;
};

const TRealGdi& RealGdi();

} // namespace vexo
