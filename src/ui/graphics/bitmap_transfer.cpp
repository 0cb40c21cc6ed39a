// A bitmap on its way to and from files and the clipboard.

#include "ui/graphics/bitmap.h"
#include "ui/graphics/dib.h"

#include <algorithm>
#include <cstdlib>

namespace vexo {
namespace {

using enum TPixelFormat;

constexpr WORD kFileSignature = 0x4D42; // "BM"
constexpr int kMaxSide = 32767;

[[noreturn]] void ThrowInvalidBitmap() {
    throw EInvalidGraphic(L"Bitmap image is not valid");
}

TPixelFormat FormatOfDepth(int bitsPerPixel) {
    for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
        if (static_cast<int>(format) == bitsPerPixel)
            return format;
    }
    ThrowInvalidBitmap();
}

std::size_t ColorCount(const BITMAPINFOHEADER& header) {
    if (header.biBitCount > 8)
        return 0;
    const DWORD most = 1U << header.biBitCount;
    return header.biClrUsed == 0 ? most : std::min(header.biClrUsed, most);
}

} // namespace

void TBitmap::LoadFromStream(TStream& stream) {
    const std::int64_t start = stream.Position();
    const auto file = ReadStruct<BITMAPFILEHEADER>(stream);
    const auto header = ReadStruct<BITMAPINFOHEADER>(stream);
    if (file.bfType != kFileSignature || header.biSize < sizeof header || header.biCompression != BI_RGB ||
        header.biWidth < 0 || header.biWidth > kMaxSide || header.biHeight < -kMaxSide || header.biHeight > kMaxSide)
        ThrowInvalidBitmap();
    const TPixelFormat format = FormatOfDepth(header.biBitCount);
    const TSize size(header.biWidth, std::abs(header.biHeight));

    stream.SetPosition(start + std::int64_t{sizeof file} + header.biSize);
    std::vector<RGBQUAD> colors(ColorCount(header));
    for (RGBQUAD& color : colors)
        color = ReadStruct<RGBQUAD>(stream);
    stream.SetPosition(start + file.bfOffBits);
    const std::size_t stride = DibStride(size.cx, header.biBitCount);
    const TBytes rows = stream.ReadBytes(static_cast<std::int64_t>(stride) * size.cy);

    Install(MakeSurface(size, format), size, format);
    UseColorTable(colors);
    FAlphaFormat = TAlphaFormat::afIgnored;
    for (int y = 0; y < size.cy; ++y) {
        const auto row = ScanLine(header.biHeight < 0 ? y : size.cy - 1 - y);
        std::ranges::copy(TByteView(rows).subspan(stride * y, stride), row.begin());
    }
    Changed();
}

void TBitmap::SaveToStream(TStream& stream) const {
    if (FFormat == pfDevice) {
        TBitmap independent;
        independent.CopyPixels(FSurface.DC.Get(), FSize, pf24bit);
        return independent.SaveToStream(stream);
    }
    TDibInfo info = TDibInfo::BottomUp(FSize, static_cast<int>(FFormat));
    const auto colors = std::span(info.Colors).first(ColorCount(info.Header));
    GetDIBColorTable(FSurface.DC.Get(), 0, static_cast<UINT>(colors.size()), colors.data());

    const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof info.Header + colors.size_bytes();
    const auto pixelBytes = static_cast<DWORD>(ScanLine(0).size() * Height());
    WriteStruct(stream, BITMAPFILEHEADER{kFileSignature, offset + pixelBytes, 0, 0, offset});
    WriteStruct(stream, info.Header);
    for (const RGBQUAD& color : colors)
        WriteStruct(stream, color);
    for (int y = Height() - 1; y >= 0; --y)
        stream.Write(ScanLine(y));
}

void TBitmap::LoadFromClipboardFormat(const TClipboardData& data) {
    const auto description = data.Format == CF_BITMAP ? DescribeObject<BITMAP>(data.Data) : std::nullopt;
    if (!description)
        throw EInvalidGraphic(L"Unsupported clipboard format");
    const TMemoryDC source(static_cast<HBITMAP>(data.Data));
    const TPixelFormat format = description->bmBits ? FormatOfDepth(description->bmBitsPixel) : pfDevice;
    CopyPixels(source.Handle(), TSize(description->bmWidth, description->bmHeight), format);
    Changed();
}

// Only a device-dependent bitmap can be handed to another process.
TClipboardData TBitmap::SaveToClipboardFormat() const {
    TBitmap copy;
    copy.CopyPixels(FSurface.DC.Get(), FSize, pfDevice);
    return {CF_BITMAP, copy.FSurface.Bitmap.Release(), nullptr};
}

} // namespace vexo
