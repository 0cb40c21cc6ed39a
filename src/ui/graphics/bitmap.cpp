#include "ui/graphics/bitmap.h"

#include "ui/graphics/dib.h"
#include "ui/property.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexo {
namespace {

using enum TPixelFormat;
using enum TAlphaFormat;

constexpr int kMaxColors = 256;

int BitsPerPixel(TPixelFormat format) {
    return static_cast<int>(format);
}

bool HasColorTable(TPixelFormat format) {
    return format != pfDevice && BitsPerPixel(format) <= 8;
}

void ReadPalette(HPALETTE palette, std::span<RGBQUAD> colors) {
    std::array<PALETTEENTRY, kMaxColors> entries{};
    GetPaletteEntries(palette, 0, static_cast<UINT>(colors.size()), entries.data());
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = {entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
}

void FillDefaultColors(TPixelFormat format, std::span<RGBQUAD, kMaxColors> colors) {
    if (format == pf1bit) {
        colors[1] = {255, 255, 255, 0};
    } else if (format == pf4bit) {
        for (std::size_t i = 0; i < 16; ++i) {
            const TColor color = StandardColors()[i].Color;
            colors[i] = {GetBValue(color), GetGValue(color), GetRValue(color), 0};
        }
    } else {
        const TGdiHandle<HPALETTE> halftone(CreateHalftonePalette(nullptr));
        ReadPalette(halftone.Get(), colors);
    }
}

void Blit(HDC target, const TRect& rect, HDC source, TSize size) {
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, rect.left, rect.top, rect.Width(), rect.Height(), source, 0, 0, size.cx, size.cy, SRCCOPY);
}

} // namespace

constinit const TGraphicClass TBitmap::kGraphicClass{L"TBitmap", MakeGraphic<TBitmap>, "BM"};

TBitmap::TBitmap() {
    FCanvas.OnChange = [this] { Changed(); };
}

TBitmap::TBitmap(TSize size, TPixelFormat format) : TBitmap() {
    Rebuild(size, format);
}

TBitmap::~TBitmap() = default;

const TPropertyTable& TBitmap::Properties() const {
    static const TPropertyTable table = TProperties<TBitmap>(L"TBitmap", TGraphic::Properties());
    return table;
}

void TBitmap::Assign(const TPersistent* source) {
    if (source == this)
        return;
    const auto* bitmap = dynamic_cast<const TBitmap*>(source);
    if (source && !bitmap)
        return TGraphic::Assign(source);
    if (bitmap) {
        CopyPixels(bitmap->FSurface.DC.Get(), bitmap->FSize, bitmap->FFormat);
        FAlphaFormat = bitmap->FAlphaFormat;
        FTransparentColor = bitmap->FTransparentColor;
        SetTransparent(bitmap->Transparent());
    } else {
        Install({}, {}, FFormat);
    }
    Changed();
}

// Becomes a copy of the bitmap in a memory DC, with its colour table.
void TBitmap::CopyPixels(HDC source, TSize size, TPixelFormat format) {
    std::array<RGBQUAD, kMaxColors> colors{};
    const UINT count = HasColorTable(format) ? GetDIBColorTable(source, 0, kMaxColors, colors.data()) : 0;
    Install(MakeSurface(size, format), size, format);
    UseColorTable(std::span(colors).first(count));
    Blit(FSurface.DC.Get(), TRect(size), source, size);
    FAlphaFormat = afIgnored;
}

TBitmap::TSurface TBitmap::MakeSurface(TSize size, TPixelFormat format) {
    TSurface surface;
    if (TRect(size).IsEmpty())
        return surface;
    if (format == pfDevice) {
        surface.Bitmap.Reset(CreateCompatibleBitmap(TWindowDC().Handle(), size.cx, size.cy));
    } else {
        TDibInfo info = TDibInfo::TopDown(size, BitsPerPixel(format));
        if (HasColorTable(format))
            FillDefaultColors(format, info.Colors);
        void* bits = nullptr;
        surface.Bitmap.Reset(CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0));
        surface.Bits = static_cast<std::uint8_t*>(bits);
    }
    surface.DC.Reset(CreateCompatibleDC(nullptr));
    if (!surface.Bitmap || !SelectObject(surface.DC.Get(), surface.Bitmap.Get()))
        throw EInvalidGraphic(L"Not enough memory for the bitmap");
    return surface;
}

// Swapping, unlike assigning, has the old DC deleted before the bitmap that is selected in it.
void TBitmap::Install(TSurface surface, TSize size, TPixelFormat format) {
    FCanvas.SetHandle(surface.DC.Get());
    std::swap(FSurface, surface);
    FSize = TSize(std::max<int>(size.cx, 0), std::max<int>(size.cy, 0));
    FFormat = format;
}

void TBitmap::Rebuild(TSize size, TPixelFormat format) {
    TSurface surface = MakeSurface(size, format);
    if (HDC dc = surface.DC.Get()) {
        if (FPalette && HasColorTable(format)) {
            std::array<RGBQUAD, kMaxColors> colors{};
            ReadPalette(FPalette.Get(), colors);
            SetDIBColorTable(dc, 0, 1U << BitsPerPixel(format), colors.data());
        }
        const TRect whole(size);
        FillRect(dc, &whole, FCanvas.Brush().Handle());
        Blit(dc, TRect(FSize), FSurface.DC.Get(), FSize);
    }
    Install(std::move(surface), size, format);
    Changed();
}

void TBitmap::SetSize(int width, int height) {
    if (FSize != TSize(width, height))
        Rebuild(TSize(width, height), FFormat);
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
    if (FFormat != value)
        Rebuild(FSize, value);
}

void TBitmap::SetAlphaFormat(TAlphaFormat value) {
    if (FAlphaFormat == value)
        return;
    const bool wasPremultiplied = std::exchange(FAlphaFormat, value) != afIgnored;
    if (FFormat == pf32bit && wasPremultiplied != (value != afIgnored))
        ConvertAlpha(!wasPremultiplied);
    Changed();
}

void TBitmap::ConvertAlpha(bool premultiply) {
    for (int y = 0; y < Height(); ++y) {
        for (auto rest = ScanLine(y); !rest.empty(); rest = rest.subspan(4)) {
            const int alpha = rest[3];
            for (std::uint8_t& component : rest.first(3)) {
                const int converted = premultiply ? MulDiv(component, alpha, 255) : MulDiv(component, 255, alpha);
                component = static_cast<std::uint8_t>(std::clamp(converted, 0, 255));
            }
        }
    }
}

bool TBitmap::SupportsPartialTransparency() const {
    return FFormat == pf32bit && FAlphaFormat != afIgnored;
}

TColor TBitmap::TransparentColor() const {
    if (FTransparentColor != clDefault || Empty())
        return FTransparentColor;
    return FCanvas.Pixel(0, Height() - 1);
}

void TBitmap::SetTransparentColor(TColor value) {
    if (FTransparentColor == value)
        return;
    FTransparentColor = value;
    Changed();
}

void TBitmap::SetPalette(HPALETTE palette) {
    std::array<RGBQUAD, kMaxColors> colors{};
    const auto used = std::span(colors).first(std::min<UINT>(GetPaletteEntries(palette, 0, 0, nullptr), kMaxColors));
    ReadPalette(palette, used);
    UseColorTable(used);
    Changed();
}

void TBitmap::UseColorTable(std::span<const RGBQUAD> colors) {
    struct {
        WORD Version = 0x300;
        WORD Count = 0;
        std::array<PALETTEENTRY, kMaxColors> Entries{};
    } palette;
    for (const RGBQUAD& color : colors)
        palette.Entries[palette.Count++] = {color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    FPalette.Reset(colors.empty() ? nullptr : CreatePalette(reinterpret_cast<LOGPALETTE*>(&palette)));
    if (FPalette && HasColorTable(FFormat))
        SetDIBColorTable(FSurface.DC.Get(), 0, palette.Count, colors.data());
}

std::span<std::uint8_t> TBitmap::ScanLine(int row) const {
    if (!FSurface.Bits || row < 0 || row >= Height())
        return {};
    GdiFlush();
    const std::size_t stride = DibStride(Width(), BitsPerPixel(FFormat));
    return {FSurface.Bits + stride * row, stride};
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
    DrawTransparent(canvas, rect, 255);
}

void TBitmap::DrawTransparent(TCanvas& canvas, const TRect& rect, std::uint8_t opacity) {
    if (Empty())
        return;
    HDC source = FSurface.DC.Get();
    if (SupportsPartialTransparency() || opacity < 255) {
        const BYTE perPixel = SupportsPartialTransparency() ? AC_SRC_ALPHA : 0;
        GdiAlphaBlend(canvas.Handle(), rect.left, rect.top, rect.Width(), rect.Height(), source, 0, 0, Width(),
                      Height(), {AC_SRC_OVER, 0, opacity, perPixel});
    } else if (Transparent()) {
        GdiTransparentBlt(canvas.Handle(), rect.left, rect.top, rect.Width(), rect.Height(), source, 0, 0, Width(),
                          Height(), RgbOf(ColorToRGB(TransparentColor())));
    } else {
        Blit(canvas.Handle(), rect, source, FSize);
    }
}

} // namespace vexo
