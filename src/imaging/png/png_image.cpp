/*
 * Builds, loads, saves and clears a PNG picture, and gives access to its single pixels. The
 * document holds the header, colour table and settings, while the pixels lie in a shared entry, in
 * a buffer or in a DIB section. Reading goes through Pixels(), and writing through OwnPixels(),
 * which first ends any sharing. ReplacePixels() lets go of all three places at once, so a fresh
 * start goes through it. A new colour table must reach the document before a palette or a surface
 * is made from it.
 */
#include "imaging/png/png_image.h"

#include "base/encoding.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/png/codec/chunk_format.h"
#include "imaging/png/codec/png_errors.h"
#include "imaging/png/dib_surface.h"
#include "imaging/png/pixel_reader.h"
#include "imaging/png/shared_pixels.h"
#include "ui/graphics/device_context.h"
#include "ui/property_table.h"

#include <array>

namespace vexo {

const TGraphicClass TPngImage::kGraphicClass{L"TPngImage", MakeGraphic<TPngImage>, "\x89PNG\r\n\x1A\n"};

TPngImage::TPngImage() = default;

TPngImage::~TPngImage() {
    // Takes the handle off the canvas and the DC out of the registry while the surface that owns
    // the DC still exists.
    ReplacePixels({});
}

const TPropertyTable& TPngImage::Properties() const {
    static const TPropertyTable table(kGraphicClass.Name, &TRdGraphic::Properties());
    return table;
}

void TPngImage::Clear() {
    ReplacePixels({});
    FPalette.Reset();
    FDocument.Clear();
}

void TPngImage::InitBlank(TPngColorType colorType, int bitDepth, int width, int height, TPngStorage storage) {
    CheckPictureSize(width, height);
    // Decoded rows have no 2-bit form, so a depth of 2 becomes 4, and the header reports 4 from
    // then on.
    const TPngHeader header{
        .Width = width, .Height = height, .BitDepth = bitDepth == 2 ? 4 : bitDepth, .ColorType = colorType};
    // Checked before Clear(), so a refused request leaves the old picture as it was.
    if (!header.IsValidFormat())
        RaiseError<EPNGInvalidSpec>(
            L"The \"Portable Network Graphics\" could not be created because invalid image type "
            L"parameters have being provided.");
    Clear();
    FDocument.Build(header);
    if (colorType == TPngColorType::Palette)
        UseHalftonePalette();

    TPixelLayout layout = StoredLayout(header);
    if (colorType == TPngColorType::Rgba && (storage.Alpha32 || storage.WithHandle))
        layout = {width, height, 32};
    // Gives Layout() the pixel format without any memory, so AttachSurface() can size the DIB
    // section from it. Own memory follows only if no surface came about.
    FPixels = TPixelBuffer::None(layout);
    if (storage.WithHandle)
        AttachSurface();
    if (!FSurface)
        FPixels = TPixelBuffer(layout);
}

void TPngImage::LoadFromStream(TStream& stream) {
    const std::int64_t start = stream.Position();
    std::array<std::uint8_t, kPngSignature.size()> signature{};
    stream.Read(signature);
    // Comes before Clear(), so a stream with the wrong signature does not cost the picture its
    // contents.
    TPngDocument::CheckSignature(signature);
    stream.SetPosition(start);
    const TBytes file = stream.ReadToEnd();

    Clear();
    FAlphaMode = TAlphaMode::Straight;
    TPngDocument::TLoadResult result;
    try {
        FDocument.Load(file, result);
    } catch (...) {
        // Keeps whatever image data was found before the failure, provided that the header got
        // through.
        FinishLoading(result.ImageData);
        throw;
    }
    FinishLoading(result.ImageData);
    // ReadToEnd() may have gone past the picture, so the stream returns to just behind it: from a
    // start of 100 with 5000 bytes read, to 5100.
    stream.SetPosition(start + static_cast<std::int64_t>(result.BytesRead));
    if (!result.RanOut)
        ChangedEx(TGraphicChange::ClearFlag);
}

void TPngImage::FinishLoading(TByteView imageData) {
    if (!FDocument.HasHeader())
        return;
    if (Header().ColorType == TPngColorType::Palette && FDocument.ColorTable.empty())
        UseHalftonePalette();
    if (imageData.empty())
        FPixels = TPixelBuffer::None(StoredLayout(Header()));
    else
        FShared = ShareStream(FDocument, imageData);
}

void TPngImage::SaveToStream(TStream& stream) const {
    // Image data that is still undecoded is written back as it came, which spares a decode and an
    // encode. A different interlace setting rules that out.
    const TByteView asLoaded = FShared ? FShared->UndecodedData() : TByteView();
    if (!asLoaded.empty() && Header().Interlace == FDocument.Encoding.InterlaceMethod)
        stream.Write(FDocument.Save(asLoaded));
    else
        stream.Write(FDocument.Encode(Pixels()));
}

void TPngImage::SetTextChunk(std::wstring_view keyword, std::wstring_view text, bool onlyIfChanged) {
    FDocument.SetTextChunk(ToUtf8(keyword), ToUtf8(text), onlyIfChanged);
}

bool TPngImage::Transparent() const {
    return Empty() || AlphaKind() != TAlphaKind::None || AlphaBlendValue() < kOpaque;
}

std::optional<TColor> TPngImage::TransparentColor() const {
    if (const auto color = FDocument.TransparentColor())
        return ToColor(PixelToColor(*color));
    return std::nullopt;
}

HPALETTE TPngImage::Palette() const {
    if (!FPalette && FDocument.HasHeader() && Header().UsesColorTable())
        FPalette = MakePalette(FDocument.ColorTable);
    return FPalette.Get();
}

void TPngImage::SetPalette(HPALETTE palette) {
    // The picture's own handle must not come in again: UsePalette() would swap it with itself and
    // then free it.
    if (!palette || palette == FPalette.Get() || !FDocument.HasHeader() || !Header().UsesColorTable())
        return;
    FDocument.ColorTable = ColorsOfPalette(palette, BitsPerPixel());
    UsePalette(TGdiHandle<HPALETTE>(palette));
}

// For a colour table that has changed. Without a palette, one is made when it is needed.
void TPngImage::UsePalette(TGdiHandle<HPALETTE> palette) {
    // The old one lives until the DC has let go of it.
    std::swap(FPalette, palette);
    if (FSurface)
        FSurface->SetColors(FDocument.ColorTable, Palette());
}

void TPngImage::UseHalftonePalette() {
    // Only the colours are kept; the handle goes at the end. The depth comes from the header, as
    // there may be no pixels to ask yet.
    const TGdiHandle<HPALETTE> halftone(CreateHalftonePalette(TWindowDC().Handle()));
    FDocument.ColorTable = ColorsOfPalette(halftone.Get(), Header().StoredBitsPerPixel());
}

bool TPngImage::HasPixel(int x, int y) const {
    const TPixelBuffer& pixels = Pixels();
    return x >= 0 && x < pixels.Width() && y >= 0 && y < pixels.Height();
}

std::span<std::uint8_t> TPngImage::Scanline(int row) {
    return HasPixel(0, row) ? OwnPixels().Row(row) : std::span<std::uint8_t>();
}

std::span<std::uint8_t> TPngImage::AlphaScanline(int row) {
    return HasPixel(0, row) && Layout().HasAlphaPlane ? OwnPixels().AlphaRow(row) : std::span<std::uint8_t>();
}

std::span<TBgra> TPngImage::Scanline32(int row) {
    return HasPixel(0, row) && BitsPerPixel() == 32 ? OwnPixels().Row32(row) : std::span<TBgra>();
}

TColor TPngImage::GetPixel(int x, int y) const {
    if (!HasPixel(x, y))
        return clBlack;
    const TBgra pixel = TPixelReader(*this).At(x, y);
    return ToColor(PixelToColor(BitsPerPixel() == 32 ? pixel : WithAlpha(pixel, 0)));
}

void TPngImage::SetPixel(int x, int y, TColor color) {
    if (!HasPixel(x, y))
        return;
    const std::span<std::uint8_t> row = Scanline(y);
    const COLORREF rgb = Rd_ColorToRGB(color);
    const TBgra pixel = ColorToPixel(rgb);
    if (Header().ColorType == TPngColorType::GrayAlpha) {
        row[x] = ColorToPixel(color).Red;
    } else if (Header().UsesColorTable()) {
        SetCell(row, x, BitsPerPixel(), static_cast<std::uint8_t>(GetNearestPaletteIndex(Palette(), RgbOf(rgb))));
    } else if (BitsPerPixel() == 32) {
        Scanline32(y)[x] = WithAlpha(pixel, OpacityOfRgb(rgb));
    } else {
        // Blue comes first: x = 5 writes bytes 15, 16 and 17. A separate alpha plane keeps its
        // value.
        row[3 * x] = pixel.Blue;
        row[3 * x + 1] = pixel.Green;
        row[3 * x + 2] = pixel.Red;
    }
}

} // namespace vexo
