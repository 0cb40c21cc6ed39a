#include "imaging/png/dib_surface.h"

#include "base/format.h"
#include "base/os_error.h"
#include "imaging/png/codec/png_errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace vexo {
namespace {

constexpr WORD kPaletteVersion = 0x300;

// A LOGPALETTE with room for all its entries.
struct TLogPalette {
    WORD Version = kPaletteVersion;
    WORD Count = 0;
    std::array<PALETTEENTRY, kMaxColorTableSize> Entries{};
};

} // namespace

TDibInfo DibInfoOf(const TPixelLayout& layout, const TColorTable& colors) {
    TDibInfo info = TDibInfo::TopDown({layout.Width, layout.Height}, layout.BitsPerPixel);
    std::ranges::transform(colors, std::begin(info.Colors), [](TBgra color) { return std::bit_cast<RGBQUAD>(color); });
    return info;
}

TGdiHandle<HPALETTE> MakePalette(const TColorTable& colors) {
    TLogPalette palette;
    for (const TBgra color : colors)
        palette.Entries[palette.Count++] = {color.Red, color.Green, color.Blue, 0};
    return TGdiHandle<HPALETTE>(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

TColorTable ColorsOfPalette(HPALETTE palette, int bitsPerPixel) {
    std::array<PALETTEENTRY, kMaxColorTableSize> entries{};
    const UINT count = GetPaletteEntries(palette, 0, 1U << bitsPerPixel, entries.data());
    TColorTable colors;
    for (const PALETTEENTRY& entry : std::span(entries).first(count))
        colors.push_back({entry.peBlue, entry.peGreen, entry.peRed});
    return colors;
}

TDibSurface::TDibSurface(const TPixelLayout& layout, const TColorTable& colors) : FDC(CreateCompatibleDC(nullptr)) {
    FBitmap.Reset(CreateDIBSection(DC(), DibInfoOf(layout, colors).Get(), DIB_RGB_COLORS, &FBits, nullptr, 0));
    if (Valid())
        SelectObject(DC(), FBitmap.Get());
}

void TDibSurface::SetColors(const TColorTable& colors, HPALETTE palette) {
    SetDIBColorTable(DC(), 0, static_cast<UINT>(colors.size()), DibInfoOf({}, colors).Colors);
    SelectPalette(DC(), palette, FALSE);
    RealizePalette(DC());
}

void TDibSurface::SaveState() {
    FSavedLevel = SaveDC(DC());
    if (FSavedLevel != 0)
        return;
    const DWORD error = GetLastError();
    if (const DWORD type = GetObjectType(DC()); type != OBJ_MEMDC)
        RaiseError<EPngError>(Format(L"Invalid DC(%d): %s", type, SysErrorMessage(error)));
}

void TDibSurface::RestoreState() {
    if (const int level = std::exchange(FSavedLevel, 0))
        RestoreDC(DC(), level);
}

} // namespace vexo
