#pragma once

#include "base/win32.h"

#include <commctrl.h>

namespace vexo {

// Windows' own drawing routines, whatever has been patched into the program's imports.
struct TRealGdi {
    decltype(&::FillRect) FillRect;
    decltype(&::FrameRect) FrameRect;
    decltype(&::DrawEdge) DrawEdge;
    decltype(&::DrawFrameControl) DrawFrameControl;
    decltype(&::DrawTextW) DrawTextW;
    decltype(&::DrawTextExW) DrawTextExW;
    decltype(&::DrawIconEx) DrawIconEx;
    decltype(&::StretchBlt) StretchBlt;
    decltype(&::SetPixel) SetPixel;
    decltype(&::BitBlt) BitBlt;
    decltype(&::Rectangle) Rectangle;
    decltype(&::LineTo) LineTo;
    decltype(&::Polyline) Polyline;
    decltype(&::Ellipse) Ellipse;
    decltype(&::RoundRect) RoundRect;
    decltype(&::TextOutW) TextOutW;
    decltype(&::ExtTextOutW) ExtTextOutW;
    decltype(&::ImageList_DrawEx) ImageList_DrawEx;
};

// Read from the imports at the first call, which comes before they are patched.
const TRealGdi& RealGdi();

} // namespace vexo
