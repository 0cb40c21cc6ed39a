#pragma once

// Which device contexts belong to the canvas of a PNG picture. Any thread may ask.

#include "base/win32.h"

namespace vexo {

class TPngImage;

void RegisterPngDC(HDC dc, TPngImage& picture);
void UnregisterPngDC(HDC dc);

// Null unless the DC is that of a 32-bit picture.
TPngImage* FindPngOfDC(HDC dc);
// Whether drawing on this DC must keep the alpha of its pixels right.
bool IsPngAlphaDC(HDC dc);
// Whether this is a memory DC over a 32-bit DIB section, whoever owns it.
bool IsDIB32DC(HDC dc);

} // namespace vexo
