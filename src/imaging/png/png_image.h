#pragma once

#include "base/handle.h"
#include "base/win32.h"
#include "imaging/png/codec/pixel_buffer.h"
#include "imaging/png/codec/png_document.h"
#include "imaging/png/png_canvas.h"
#include "imaging/rd_graphic.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace vexo {

class TBitmap;
class TDibSurface;
class TPngImageData;
struct TCopyRect;

// How a blank picture holds its pixels.
struct TPngStorage {
    // With a DC from the start, which makes an RGBA picture 32-bit.
    bool WithHandle = false;
    // RGBA in 32-bit pixels, rather than in 24-bit ones and an alpha plane.
    bool Alpha32 = false;
};

// What AssignBitmap cannot learn from the handle.
struct TBitmapTraits {
    std::optional<TColor> TransparentColor;
    HPALETTE Palette = nullptr;
    bool Premultiplied = false;
    int BitsPerPixel = 0; // 0 for the bitmap's own; 32 asks for alpha.
};

// A PNG picture that can be drawn, and drawn into.
//
// Its pixels are in one of three places: shared with all equal pictures, and decoded when the first of them needs it;
// in memory of its own, from the first change on; or in a DIB section, once its canvas has been used. One thread uses
// a picture at a time. Where several holders need the same one, it sits behind a TPngImagePtr.
class TPngImage final : public TRdGraphic {
public:
    static const TGraphicClass kGraphicClass;

    TPngImage();
    ~TPngImage() override;

    const TPropertyTable& Properties() const override;
    const TGraphicClass& GraphicClass() const override { return kGraphicClass; }

    // All pixels and alphas zero. Throws EPNGInvalidNewSize or EPNGInvalidSpec.
    void InitBlank(TPngColorType colorType, int bitDepth, int width, int height, TPngStorage storage = {});

    // Takes null, or any graphic that a bitmap can take.
    void Assign(const TPersistent* source) override;
    void AssignPng(const TPngImage& source);
    void AssignBitmap(HBITMAP bitmap, const TBitmapTraits& traits = {});
    // Gives the icon's size. Without `resize` the icon goes into the top left corner of the picture as it is.
    std::optional<TSize> LoadFromIconHandle(HICON icon, bool resize);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void LoadFromClipboardFormat(const TClipboardData& data) override;
    TClipboardData SaveToClipboardFormat() const override;

    // Throws EPNGHeaderNotPresent when nothing was loaded.
    const TPngHeader& Header() const { return FDocument.Header(); }
    TPNGList& Chunks() { return FDocument.Chunks; }
    TPngEncoding& Encoding() { return FDocument.Encoding; }
    const TPngDocument& Document() const { return FDocument; }
    // The three drawing settings below are saved only if there is a text chunk to hold them.
    void SetTextChunk(std::wstring_view keyword, std::wstring_view text, bool onlyIfChanged = false);

    // None of these setters counts as a change.
    std::uint8_t AlphaBlendValue() const { return FDocument.DrawSettings.AlphaBlendValue; }
    void SetAlphaBlendValue(std::uint8_t value) { FDocument.DrawSettings.AlphaBlendValue = value; }
    bool GrayMode() const { return FDocument.DrawSettings.GrayMode; }
    void SetGrayMode(bool value) { FDocument.DrawSettings.GrayMode = value; }
    TPngSmoothFilter SmoothFilter() const { return FDocument.DrawSettings.SmoothFilter; }
    void SetSmoothFilter(TPngSmoothFilter value) { FDocument.DrawSettings.SmoothFilter = value; }
    TAlphaMode AlphaMode() const { return FAlphaMode; }
    void SetAlphaMode(TAlphaMode value) { FAlphaMode = value; }
    bool ShareOnAssign() const { return FShareOnAssign; }
    void SetShareOnAssign(bool value) { FShareOnAssign = value; }

    bool Empty() const override { return Width() == 0 || Height() == 0; }
    int Width() const override { return FDocument.HasHeader() ? Header().Width : 0; }
    int Height() const override { return FDocument.HasHeader() ? Header().Height : 0; }
    // Of the decoded rows: 1, 4, 8, 24 or 32, and 0 without a header.
    int BitsPerPixel() const { return Layout().BitsPerPixel; }
    int RowStride() const { return Layout().RowStride(); }

    TAlphaKind AlphaKind() const { return FDocument.AlphaKind(); }
    bool Transparent() const override;
    bool SupportsPartialTransparency() const override { return AlphaKind() == TAlphaKind::Partial; }
    std::optional<TColor> TransparentColor() const;

    // Null without a colour table. The picture keeps the handle, and takes over the one that it is given.
    HPALETTE Palette() const override;
    void SetPalette(HPALETTE palette) override;

    // For reading; they may be shared. Good until the picture is next changed or copied.
    const TPixelBuffer& Pixels() const;
    // These make the pixels the picture's own. None of them counts as a change.
    TPixelBuffer& OwnPixels();
    std::span<std::uint8_t> Scanline(int row) override;
    std::span<std::uint8_t> AlphaScanline(int row) override;
    // Empty unless the picture is 32-bit.
    std::span<TBgra> Scanline32(int row);
    void SetPixel(int x, int y, TColor color) override;
    TColor GetPixel(int x, int y) const override;

    TPngImageCanvas& Canvas() { return FCanvas; }

    // Both draw the whole picture with its own settings.
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void DrawTransparent(TCanvas& canvas, const TRect& rect, std::uint8_t opacity) override;
    // These two go by the options alone. A rectangle whose edges are the wrong way round does not mirror.
    void DrawEx(TCanvas& canvas, const TRect& target, const TRect& source, const TDrawOptions& options = {}) override;
    void DrawToDC(HDC dc, const TRect& target, const TRect& source, const TDrawOptions& options = {}) const;

    void SetWidth(int value) override { SetSize(value, Height()); }
    void SetHeight(int value) override { SetSize(Width(), value); }
    void SetSize(int width, int height) override;
    // The old pixel at `origin` becomes the top left one. New room is zero, except that an alpha plane gets
    // `fillAlpha`. `dropHandle` leaves the picture without a DC.
    void ResizeCanvas(int width, int height, std::uint8_t fillAlpha = kOpaque, bool dropHandle = false,
                      TPoint origin = {});

    // Copies the part `area` of another picture, with its alpha and its AlphaMode, to `target`.
    void CopyRectFrom(const TPngImage& source, const TRect& area, TPoint target = {});
    void FillAlpha(std::uint8_t value);
    // False when there are no pixels.
    bool ConvertTo32();
    void Unshare();
    // An area without a width or a height has the picture's.
    void Blur(int radius, const TRect& area = {});
    void BoxBlur(int passes, const TRect& area = {});

protected:
    void AssignTo(TPersistent& destination) const override;

private:
    friend class TPngImageCanvas;
    friend class TPngLease;

    void Clear();
    void FinishLoading(TByteView imageData);
    void UseHalftonePalette();
    void UsePalette(TGdiHandle<HPALETTE> palette);

    TPixelLayout Layout() const;
    bool HasPixel(int x, int y) const;
    void TakePixelsOf(const TPngImage& source);
    HDC RequireDC();
    void AttachSurface();
    void DetachSurface();
    void ReplacePixels(TPixelBuffer pixels);
    bool SaveDCState();
    void RestoreDCState();

    void AssignToBitmap(TBitmap& bitmap) const;
    void ReadBitmapPixels(HBITMAP bitmap, HPALETTE palette);
    void CopyColorsOnly(const TPngImage& source, const TCopyRect& block);
    void CopyPixels(const TPixelBuffer& source, const TCopyRect& block);
    TRect BlurArea(const TRect& area) const;

    TPngDocument FDocument;
    TAlphaMode FAlphaMode = TAlphaMode::Straight;
    bool FShareOnAssign = true;
    bool FDCStateSaved = false;

    // Being copied may move a picture's own pixels to the shared ones, which no caller can tell.
    mutable std::shared_ptr<TPngImageData> FShared;
    mutable TPixelBuffer FPixels;
    mutable TGdiHandle<HPALETTE> FPalette;
    std::unique_ptr<TDibSurface> FSurface;
    TPngImageCanvas FCanvas{*this};
};

using TPngImagePtr = std::shared_ptr<TPngImage>;

} // namespace vexo
