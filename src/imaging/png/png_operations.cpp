// Changes to a picture's size, format and alpha, and copying between pictures.

#include "imaging/drawing/pixel_routines.h"
#include "imaging/png/dib_surface.h"
#include "imaging/png/pixel_reader.h"
#include "imaging/png/png_image.h"

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

TSize SizeOf(const TPixelBuffer& pixels) {
    return {pixels.Width(), pixels.Height()};
}

// Between buffers with the same bits to a pixel. The block must lie within both.
void CopyColors(const TPixelBuffer& source, TPixelBuffer& target, const TCopyRect& block) {
    const int bits = source.BitsPerPixel();
    // Gives 0 for 1 and 4 bits, where pixels share bytes and have to be copied cell by cell. With
    // 24 bits, a block 5 pixels wide from x = 10 is 15 bytes from offset 30.
    const int bytes = bits / 8;
    for (int y = 0; y < block.Source.Height(); ++y) {
        const TByteView from = source.Row(block.Source.top + y);
        const std::span<std::uint8_t> to = target.Row(block.Target.y + y);
        if (bytes > 0) {
            std::ranges::copy(from.subspan(block.Source.left * bytes, block.Source.Width() * bytes),
                              to.begin() + block.Target.x * bytes);
            continue;
        }
        for (int x = 0; x < block.Source.Width(); ++x)
            SetCell(to, block.Target.x + x, bits, CellAt(from, block.Source.left + x, bits));
    }
}

// A source without an alpha plane counts as opaque.
void CopyAlphaPlane(const TPixelBuffer& source, TPixelBuffer& target, const TCopyRect& block) {
    for (int y = 0; y < block.Source.Height() && target.HasAlphaPlane(); ++y) {
        const auto to = target.AlphaRow(block.Target.y + y).subspan(block.Target.x, block.Source.Width());
        if (source.HasAlphaPlane())
            std::ranges::copy(source.AlphaRow(block.Source.top + y).subspan(block.Source.left, to.size()), to.begin());
        else
            std::ranges::fill(to, kOpaque);
    }
}

TPixelBuffer GrayAs8Bits(const TPixelBuffer& gray, int bitDepth) {
    // Spreads the gray levels over the full byte: the factor is 255 for depth 1, 85 for 2 and 17
    // for 4, so level 15 of depth 4 becomes 255. The cell size is taken from the buffer because
    // 2-bit gray is held in wider cells.
    const int scale = 255 / ((1 << bitDepth) - 1);
    TPixelBuffer wide({gray.Width(), gray.Height(), 8});
    for (int y = 0; y < gray.Height(); ++y) {
        for (int x = 0; x < gray.Width(); ++x)
            wide.Row(y)[x] = static_cast<std::uint8_t>(CellAt(gray.Row(y), x, gray.BitsPerPixel()) * scale);
    }
    return wide;
}

} // namespace

void TPngImage::SetSize(int width, int height) {
    if (TSize(width, height) != Size())
        ResizeCanvas(width, height);
}

void TPngImage::ResizeCanvas(int width, int height, std::uint8_t fillAlpha, bool dropHandle, TPoint origin) {
    CheckPictureSize(width, height);
    TPngHeader& header = FDocument.Header();
    // One side of zero makes both zero, so 0 by 50 becomes 0 by 0.
    const TSize size = width == 0 || height == 0 ? TSize() : TSize(width, height);
    // OwnPixels() stands first so that it runs in every case; the code below uses FPixels directly
    // and needs it unshared. A request that alters nothing still counts as a change.
    if (size == SizeOf(OwnPixels()) && size == Size() && origin == TPoint()) {
        if (dropHandle)
            DetachSurface();
        Changed();
        return;
    }

    TPixelBuffer resized({size.cx, size.cy, FPixels.BitsPerPixel(), FPixels.HasAlphaPlane()});
    std::ranges::fill(resized.AlphaPlane(), fillAlpha);
    // An old picture of 100 by 80 with origin (20, 10) and the same new size keeps 80 by 70
    // pixels. The 20 columns at the right and the 10 rows at the bottom are new room.
    if (const auto kept = ClipCopyRect(SizeOf(FPixels), size, {TRect(origin, size)})) {
        CopyColors(FPixels, resized, *kept);
        CopyAlphaPlane(FPixels, resized, *kept);
    }
    // Has to be read before ReplacePixels(), which drops the surface. The header gets its new size
    // before AttachSurface(), which measures the DIB section by it.
    const bool keepHandle = FSurface && !dropHandle;
    ReplacePixels(std::move(resized));
    header.Width = size.cx;
    header.Height = size.cy;
    if (keepHandle)
        AttachSurface();
    Changed();
}

void TPngImage::CopyRectFrom(const TPngImage& source, const TRect& area, TPoint target) {
    FAlphaMode = source.FAlphaMode;
    if (area.IsEmpty())
        return;
    const TSize ownSize = SizeOf(OwnPixels());
    const auto block = ClipCopyRect(SizeOf(source.Pixels()), ownSize, {area, target});
    if (!block)
        return;

    // The two areas may overlap, so the pixels are read from a copy; otherwise rows already
    // written could be read again.
    if (&source == this) {
        CopyPixels(FPixels.Clone(), *block);
    } else if (source.BitsPerPixel() == BitsPerPixel() || std::min(source.BitsPerPixel(), BitsPerPixel()) >= 24) {
        CopyPixels(source.Pixels(), *block);
        if (Header().UsesColorTable()) {
            // The copied cells are indices into the source's table, so this picture takes that
            // table whole. Its other pixels keep their indices and are shown by it as well.
            FDocument.ColorTable = source.FDocument.ColorTable;
            UsePalette({});
        }
    } else {
        CopyColorsOnly(source, *block);
    }
}

// Between equal formats, or between 24 and 32 bits.
void TPngImage::CopyPixels(const TPixelBuffer& source, const TCopyRect& block) {
    // Writes to FPixels directly, so the caller must have called OwnPixels() first.
    if (source.BitsPerPixel() == BitsPerPixel()) {
        CopyColors(source, FPixels, block);
        CopyAlphaPlane(source, FPixels, block);
    } else if (source.BitsPerPixel() == 32) {
        SplitPixels32(source, FPixels, block);
    } else {
        ConvertPixelsTo32(source, FPixels, block);
        if (!source.HasAlphaPlane())
            FAlphaMode = TAlphaMode::Premultiplied;
    }
}

// Between different formats of which at least one has a colour table.
void TPngImage::CopyColorsOnly(const TPngImage& source, const TCopyRect& block) {
    const TSize size = block.Source.Size();
    TPixelBuffer colors({size.cx, size.cy, 32});
    TPixelReader(source).CopyTo(colors, block.Source);
    colors.FillAlpha(kOpaque);

    // Formats below 24 bits are drawn through the DC, whose DIB section holds the pixels from then
    // on.
    if (BitsPerPixel() >= 24) {
        CopyPixels(colors, {TRect(size), block.Target});
        FAlphaMode = BitsPerPixel() == 32 ? TAlphaMode::Premultiplied : TAlphaMode::Straight;
    } else {
        // GDI finds the nearest entries of the colour table.
        SetDIBitsToDevice(RequireDC(), block.Target.x, block.Target.y, size.cx, size.cy, 0, 0, 0, size.cy,
                          colors.Bits().data(), DibInfoOf(colors.Layout(), {}).Get(), DIB_RGB_COLORS);
    }
}

void TPngImage::FillAlpha(std::uint8_t value) {
    if (OwnPixels().Empty())
        return;
    TPngHeader& header = FDocument.Header();
    if (header.ColorType == TPngColorType::Palette) {
        // Palette pixels stay as they are; the alpha goes into one tRNS entry for each index, 16
        // of them at 4 bits.
        auto* found = Chunks().FindChunk<TChunktRNS>();
        (found ? *found : Chunks().AddChunk<TChunktRNS>()).Fill(1U << BitsPerPixel(), value);
        Changed();
        return;
    }

    // PNG knows no alpha channel beside fewer than eight bits of gray.
    if (header.BitDepth < 8) {
        // Needs the old depth, so it comes before the header changes. The gray ramp and the
        // palette then have to follow the new depth.
        ReplacePixels(GrayAs8Bits(FPixels, header.BitDepth));
        header.BitDepth = 8;
        FDocument.ColorTable = GrayRamp(header.BitDepth, FDocument.Gamma);
        UsePalette({});
    }
    FPixels.FillAlpha(value);
    header.ColorType = header.UsesColorTable() ? TPngColorType::GrayAlpha : TPngColorType::Rgba;
    Changed();
}

bool TPngImage::ConvertTo32() {
    if (Pixels().Empty())
        return false;
    if (BitsPerPixel() == 24) {
        // Brings the pixels from the DIB section into memory of their own before they are widened.
        DetachSurface();
        if (!OwnPixels().HasAlphaPlane())
            FAlphaMode = TAlphaMode::Premultiplied;
        FPixels.WidenTo32();
        FDocument.Header().ColorType = TPngColorType::Rgba;
        FDocument.Header().BitDepth = 8;
    } else if (BitsPerPixel() < 24) {
        // Smaller formats are drawn into a 32-bit picture, which is then assigned to this one.
        // Draw() applies the picture's own settings, so they end up in the new pixels.
        TPngImage converted;
        converted.InitBlank(TPngColorType::Rgba, 8, Width(), Height(), {.WithHandle = true});
        converted.SetAlphaMode(TAlphaMode::Premultiplied);
        Draw(converted.Canvas(), TRect(Size()));
        AssignPng(converted);
    }
    return true;
}

} // namespace vexo
