// A picture to and from other pictures, bitmaps, icons and the clipboard.

#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/fast_draw.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/drawing/pixel_routines.h"
#include "imaging/drawing/real_gdi.h"
#include "imaging/png/dib_surface.h"
#include "imaging/png/png_image.h"
#include "imaging/png/scratch_images.h"
#include "ui/graphics/bitmap.h"
#include "ui/graphics/device_context.h"
#include "ui/graphics/dib.h"
#include "ui/graphics/icon.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace vexo {
namespace {

TBitmapTraits TraitsOf(const TBitmap& bitmap) {
    return {.TransparentColor = bitmap.Transparent() ? std::optional(bitmap.TransparentColor()) : std::nullopt,
            .Palette = bitmap.Palette(),
            .Premultiplied = bitmap.AlphaFormat() != TAlphaFormat::afIgnored};
}

TPixelFormat BitmapFormatFor(const TPngHeader& header) {
    if (header.BitDepth < 8 || header.ColorType == TPngColorType::Palette)
        return static_cast<TPixelFormat>(header.StoredBitsPerPixel());
    return TPixelFormat::pf24bit;
}

// The entry that the colour key stands for, in a picture with a colour table.
std::optional<std::size_t> TransparentIndex(const TPngDocument& document) {
    const TPngColors colors = document.Colors();
    for (std::size_t index = 0; index < document.ColorTable.size(); ++index) {
        if (colors.ByIndex[index].Alpha == 0)
            return index;
    }
    return std::nullopt;
}

// The colour table with the entry `key` changed as little as it takes to give it a colour of its own.
TColorTable WithOwnColor(TColorTable colors, std::size_t key) {
    TBgra& entry = colors[key];
    const auto isShared = [&] {
        for (std::size_t index = 0; index < colors.size(); ++index) {
            if (index != key && SameColor(colors[index], entry))
                return true;
        }
        return false;
    };
    // One of the 256 blues is free, since there are no more than 255 other entries.
    const std::uint8_t blue = entry.Blue;
    for (int change = 1; change < 256 && isShared(); ++change)
        entry.Blue = static_cast<std::uint8_t>(blue ^ change);
    return colors;
}

// A bitmap leaves out a colour, where drawing leaves out an index. So that both leave out the same pixels, the
// transparent entry gets a colour of its own in the bitmap, whose indexes are the picture's.
void CopyKeyedIndexes(const TPngImage& picture, TBitmap& bitmap, std::size_t key) {
    const TColorTable colors = WithOwnColor(picture.Document().ColorTable, key);
    bitmap.SetPalette(MakePalette(colors).Get());
    const TPixelBuffer& pixels = picture.Pixels();
    for (int y = 0; y < pixels.Height(); ++y) {
        const TByteView from = pixels.Row(y);
        const std::span<std::uint8_t> to = bitmap.ScanLine(y);
        std::ranges::copy(from.first(std::min(from.size(), to.size())), to.begin());
    }
    bitmap.SetTransparent(true);
    bitmap.SetTransparentColor(ToColor(PixelToColor(WithAlpha(colors[key], 0))));
}

// An icon without alpha is transparent where its mask is set.
void ApplyIconMask(TPngImage& drawn, const TIconBitmaps& icon) {
    const std::vector<std::uint32_t> mask = ReadPixels32(icon.Mask.Get(), icon.Size);
    for (int y = 0; y < icon.Size.cy && !mask.empty(); ++y) {
        const std::span<TBgra> row = drawn.Scanline32(y);
        for (int x = 0; x < icon.Size.cx; ++x)
            row[x] = RgbOf(mask[y * icon.Size.cx + x]) != 0 ? TBgra() : WithAlpha(row[x], kOpaque);
    }
}

} // namespace

void TPngImage::Assign(const TPersistent* source) {
    if (!source) {
        Clear();
        ChangedEx(TGraphicChange::ClearFlag);
    } else if (const auto* png = dynamic_cast<const TPngImage*>(source)) {
        AssignPng(*png);
    } else if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        AssignBitmap(bitmap->Handle(), TraitsOf(*bitmap));
    } else if (const auto* icon = dynamic_cast<const TIcon*>(source)) {
        LoadFromIconHandle(icon->Handle(), true);
    } else if (dynamic_cast<const TRdGraphic*>(source)) {
        // A descriptor knows best how to hand itself over.
        TRdGraphic::Assign(source);
        ChangedEx(TGraphicChange::ClearFlag);
    } else {
        TBitmap intermediate;
        intermediate.Assign(source);
        AssignBitmap(intermediate.Handle(), TraitsOf(intermediate));
    }
}

void TPngImage::AssignPng(const TPngImage& source) {
    if (&source == this)
        return;
    Clear();
    FDocument = source.FDocument;
    FAlphaMode = source.FAlphaMode;
    TakePixelsOf(source);
    ChangedEx(TGraphicChange::ClearFlag);
}

void TPngImage::AssignTo(TPersistent& destination) const {
    if (auto* png = dynamic_cast<TPngImage*>(&destination)) {
        png->AssignPng(*this);
    } else if (auto* bitmap = dynamic_cast<TBitmap*>(&destination)) {
        AssignToBitmap(*bitmap);
    } else {
        TBitmap intermediate;
        AssignToBitmap(intermediate);
        destination.Assign(&intermediate);
    }
}

void TPngImage::AssignToBitmap(TBitmap& bitmap) const {
    bitmap.SetSize(0, 0);
    if (Empty())
        return;
    const bool hasAlpha = AlphaKind() == TAlphaKind::Partial;
    bitmap.SetPixelFormat(hasAlpha ? TPixelFormat::pf32bit : BitmapFormatFor(Header()));
    bitmap.SetAlphaFormat(hasAlpha ? TAlphaFormat::afDefined : TAlphaFormat::afIgnored);
    bitmap.SetSize(Width(), Height());
    const auto key = AlphaKind() == TAlphaKind::SingleColor ? TransparentColor() : std::nullopt;
    const bool indexed = bitmap.PixelFormat() <= TPixelFormat::pf8bit;
    if (const auto keyIndex = key && indexed ? TransparentIndex(FDocument) : std::nullopt) {
        CopyKeyedIndexes(*this, bitmap, *keyIndex);
        bitmap.Canvas().Changed();
        return;
    }
    if (indexed)
        bitmap.SetPalette(Palette());

    const TRect all(Size());
    const HDC dc = bitmap.Canvas().Handle();
    if (hasAlpha)
        RasterOperation(dc, all, BLACKNESS);
    if (key) {
        bitmap.SetTransparent(true);
        bitmap.SetTransparentColor(*key);
        FastDrawPicture(dc, *this, all, all);
    } else {
        DrawToDC(dc, all, all, {.Opacity = AlphaBlendValue(), .GrayMode = GrayMode()});
    }
    bitmap.Canvas().Changed();
}

void TPngImage::AssignBitmap(HBITMAP bitmap, const TBitmapTraits& traits) {
    const BITMAP source = DescribeObject<BITMAP>(bitmap).value_or(BITMAP{.bmBitsPixel = 24});
    const int bits = traits.BitsPerPixel > 0 ? traits.BitsPerPixel : source.bmBitsPixel;
    const TSize size(source.bmWidth, std::abs(source.bmHeight));
    if (bits < 16)
        InitBlank(TPngColorType::Palette, std::min(static_cast<int>(std::bit_ceil<unsigned>(bits)), 8), size.cx,
                  size.cy);
    else if (bits == 32 && (source.bmBits || traits.BitsPerPixel == 32))
        InitBlank(TPngColorType::Rgba, 8, size.cx, size.cy, {.Alpha32 = true});
    else
        InitBlank(TPngColorType::Rgb, 8, size.cx, size.cy);
    FAlphaMode = traits.Premultiplied ? TAlphaMode::Premultiplied : TAlphaMode::Straight;

    ReadBitmapPixels(bitmap, traits.Palette);
    if (BitsPerPixel() == 32 && source.bmBitsPixel != 32)
        FPixels.FillAlpha(kOpaque);
    if (traits.TransparentColor) {
        const TBgra key = ColorToPixel(Rd_ColorToRGB(*traits.TransparentColor));
        Chunks().AddChunk<TChunktRNS>().SetTransparentColor(key, FDocument);
    }
    ChangedEx(TGraphicChange::ClearFlag);
}

void TPngImage::ReadBitmapPixels(HBITMAP bitmap, HPALETTE palette) {
    if (Empty())
        return;
    TDibInfo info = DibInfoOf(Layout(), {});
    GetDIBits(TWindowDC().Handle(), bitmap, 0, Height(), FPixels.Bits().data(), info.Get(), DIB_RGB_COLORS);
    if (!Header().UsesColorTable())
        return;
    FDocument.ColorTable = ColorsOfPalette(palette, BitsPerPixel());
    if (FDocument.ColorTable.empty()) {
        for (const RGBQUAD& color : std::span(info.Colors).first(1U << BitsPerPixel()))
            FDocument.ColorTable.push_back({color.rgbBlue, color.rgbGreen, color.rgbRed});
    }
}

std::optional<TSize> TPngImage::LoadFromIconHandle(HICON icon, bool resize) {
    const auto parts = TIconBitmaps::Of(icon);
    if (!parts)
        return std::nullopt;
    const TSize size = parts->Size;
    if (resize)
        InitBlank(TPngColorType::Rgba, 8, size.cx, size.cy, {.Alpha32 = true});
    else if (!ConvertTo32())
        return std::nullopt;

    const TPngImagePtr drawn = NewScratchImage(size, TAlphaMode::Premultiplied);
    const HDC dc = drawn->Canvas().Handle();
    RasterOperation(dc, TRect(size), BLACKNESS);
    if (!RealGdi().DrawIconEx(dc, 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL))
        return std::nullopt;
    if (!HasAnyAlpha(drawn->Pixels(), size))
        ApplyIconMask(*drawn, *parts);
    CopyRectFrom(*drawn, TRect(size));
    ChangedEx(TGraphicChange::ClearFlag);
    return size;
}

void TPngImage::LoadFromClipboardFormat(const TClipboardData& data) {
    TBitmap bitmap;
    bitmap.LoadFromClipboardFormat(data);
    AssignBitmap(bitmap.Handle(), TraitsOf(bitmap));
}

TClipboardData TPngImage::SaveToClipboardFormat() const {
    TBitmap bitmap;
    AssignToBitmap(bitmap);
    return bitmap.SaveToClipboardFormat();
}

} // namespace vexo
