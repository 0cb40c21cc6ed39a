#pragma once

#include "base/win32.h"

#include <commctrl.h>

namespace vexo {

// Windows' own drawing routines, whatever has been patched into the program's imports. Naming them here also keeps
// every one of them among those imports.
struct TRealGdi {
    decltype(&::FillRect) FillRect = &::FillRect;
    decltype(&::FrameRect) FrameRect = &::FrameRect;
    decltype(&::DrawEdge) DrawEdge = &::DrawEdge;
    decltype(&::DrawFrameControl) DrawFrameControl = &::DrawFrameControl;
    decltype(&::DrawTextW) DrawTextW = &::DrawTextW;
    decltype(&::DrawTextExW) DrawTextExW = &::DrawTextExW;
    decltype(&::DrawIconEx) DrawIconEx = &::DrawIconEx;
    decltype(&::StretchBlt) StretchBlt = &::StretchBlt;
    decltype(&::SetPixel) SetPixel = &::SetPixel;
    decltype(&::BitBlt) BitBlt = &::BitBlt;
    decltype(&::Rectangle) Rectangle = &::Rectangle;
    decltype(&::LineTo) LineTo = &::LineTo;
    decltype(&::Polyline) Polyline = &::Polyline;
    decltype(&::Ellipse) Ellipse = &::Ellipse;
    decltype(&::RoundRect) RoundRect = &::RoundRect;
    decltype(&::TextOutW) TextOutW = &::TextOutW;
    decltype(&::ExtTextOutW) ExtTextOutW = &::ExtTextOutW;
    decltype(&::ImageList_DrawEx) ImageList_DrawEx = &::ImageList_DrawEx;
};

// Read from the imports at the first call, which comes before they are patched.
const TRealGdi& RealGdi();

} // namespace vexo
