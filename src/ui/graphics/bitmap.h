#pragma once

#include "base/handle.h"
#include "base/win32.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/color.h"
#include "ui/graphics/device_context.h"
#include "ui/graphics/graphic.h"

#include <cstdint>
#include <span>

namespace vexo {

// pfDevice is a device-dependent bitmap in the screen's format; the others are DIB sections of that many bits a pixel.
enum class TPixelFormat { pfDevice = 0, pf1bit = 1, pf4bit = 4, pf8bit = 8, pf16bit = 16, pf24bit = 24, pf32bit = 32 };

// What the fourth byte of a 32-bit pixel means. Unless it is ignored, the colours in memory are premultiplied.
enum class TAlphaFormat { afIgnored, afDefined, afPremultiplied };

// A GDI bitmap with a canvas; at first empty and pfDevice. Resizing keeps the pixels and fills new room with the
// canvas's brush. A size that Windows has no memory for throws EInvalidGraphic. Streams hold .bmp files.
class TBitmap : public TGraphic {
public:
    static const TGraphicClass kGraphicClass;

    TBitmap();
    TBitmap(TSize size, TPixelFormat format);
    ~TBitmap() override;

    const TPropertyTable& Properties() const override;
    void Assign(const TPersistent* source) override;
    const TGraphicClass& GraphicClass() const override { return kGraphicClass; }

    TCanvas& Canvas() const { return FCanvas; }
    // Null while empty. It stays selected in the canvas's DC.
    HBITMAP Handle() const { return FSurface.Bitmap.Get(); }

    bool Empty() const override { return !FSurface.Bitmap; }
    int Width() const override { return FSize.cx; }
    int Height() const override { return FSize.cy; }
    void SetWidth(int value) override { SetSize(value, Height()); }
    void SetHeight(int value) override { SetSize(Width(), value); }
    void SetSize(int width, int height) override;

    TPixelFormat PixelFormat() const { return FFormat; }
    void SetPixelFormat(TPixelFormat value);
    TAlphaFormat AlphaFormat() const { return FAlphaFormat; }
    // Leaving afIgnored premultiplies the pixels, and returning to it undoes that.
    void SetAlphaFormat(TAlphaFormat value);
    bool SupportsPartialTransparency() const override;

    // The colour that a Transparent bitmap leaves out: that of the bottom left pixel, until another is set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor value);

    // For 8 bits a pixel or fewer. The bitmap keeps a copy of the palette that it is given, as its colour table.
    HPALETTE Palette() const override { return FPalette.Get(); }
    void SetPalette(HPALETTE palette) override;

    // The bytes of a row, padding included; row 0 is the top one. Empty for pfDevice and outside the bitmap.
    std::span<std::uint8_t> ScanLine(int row) const;

    void Draw(TCanvas& canvas, const TRect& rect) override;
    void DrawTransparent(TCanvas& canvas, const TRect& rect, std::uint8_t opacity) override;

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void LoadFromClipboardFormat(const TClipboardData& data) override;
    TClipboardData SaveToClipboardFormat() const override;

private:
    struct TSurface {
        TGdiHandle<HBITMAP> Bitmap;
        TDCHandle DC;
        std::uint8_t* Bits = nullptr;
    };

    static TSurface MakeSurface(TSize size, TPixelFormat format);
    void Install(TSurface surface, TSize size, TPixelFormat format);
    void Rebuild(TSize size, TPixelFormat format);
    void CopyPixels(HDC source, TSize size, TPixelFormat format);
    void ConvertAlpha(bool premultiply);
    void UseColorTable(std::span<const RGBQUAD> colors);

    TSurface FSurface;
    mutable TCanvas FCanvas;
    TGdiHandle<HPALETTE> FPalette;
    TSize FSize;
    TPixelFormat FFormat = TPixelFormat::pfDevice;
    TAlphaFormat FAlphaFormat = TAlphaFormat::afIgnored;
    TColor FTransparentColor = clDefault;
};

} // namespace vexo
