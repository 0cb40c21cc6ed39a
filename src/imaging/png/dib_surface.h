#pragma once

#include "base/handle.h"
#include "base/scope.h"
#include "base/win32.h"
#include "imaging/png/codec/pixel_buffer.h"
#include "imaging/png/codec/png_colors.h"
#include "ui/graphics/device_context.h"
#include "ui/graphics/dib.h"

#include <cstdint>

namespace vexo {

TDibInfo DibInfoOf(const TPixelLayout& layout, const TColorTable& colors);

TGdiHandle<HPALETTE> MakePalette(const TColorTable& colors);
// No more entries than that many bits can tell apart.
TColorTable ColorsOfPalette(HPALETTE palette, int bitsPerPixel);

// A zeroed DIB section in a memory DC of its own. A picture owns it, and only the thread that made it draws on it.
class TDibSurface : TPinned {
public:
    TDibSurface(const TPixelLayout& layout, const TColorTable& colors);

    // False when Windows had no DC or no memory for it.
    bool Valid() const { return FDC && FBitmap; }
    HDC DC() const { return FDC.Get(); }
    std::uint8_t* Bits() const { return static_cast<std::uint8_t*>(FBits); }

    // The palette must live until another takes its place, or the surface is gone.
    void SetColors(const TColorTable& colors, HPALETTE palette);

    void SaveState();
    void RestoreState();

private:
    void* FBits = nullptr;
    TGdiHandle<HBITMAP> FBitmap;
    TDCHandle FDC; // After the bitmap, so that it lets go of it first.
    int FSavedLevel = 0;
};

} // namespace vexo
