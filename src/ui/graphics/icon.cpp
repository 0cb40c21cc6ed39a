/*
 * Holds an icon handle together with the file it came from, if any. Loading picks one image from
 * the file and makes the handle from it, while the whole file is kept so that saving gives back
 * every image. An icon set by handle has no file, so WriteIconFile builds one with a single image
 * from the icon's bitmaps. Assign, SetHandle and LoadFromStream all end in Install, which replaces
 * size, handle and file together and reports the change.
 */
#include "ui/graphics/icon.h"
#include "ui/filer.h"

#include "ui/graphics/bitmap.h"
#include "ui/graphics/device_context.h"
#include "ui/graphics/dib.h"
#include "ui/property.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace vexo {
namespace {

constexpr WORD kIconFileType = 1;
constexpr DWORD kIconFormatVersion = 0x30000;

// This and the entry below mirror the bytes of the file, so the order and width of their fields
// must stay: 6 and 16 bytes without padding.
struct TIconFileHeader {
    WORD Reserved;
    WORD Type;
    WORD Count;
};

struct TIconFileEntry {
    BYTE Width; // 0 stands for 256
    BYTE Height;
    BYTE Colors;
    BYTE Reserved;
    WORD Planes;
    WORD BitsPerPixel;
    DWORD Size;
    DWORD Offset;
};

[[noreturn]] void ThrowInvalidIcon() {
    throw EInvalidGraphic(L"Icon image is not valid");
}

// The image nearest in width and, among those, the one with the most colours.
TIconFileEntry ChooseImage(TStream& file, int width) {
    const auto header = ReadStruct<TIconFileHeader>(file);
    if (header.Reserved != 0 || header.Type != kIconFileType || header.Count == 0)
        ThrowInvalidIcon();
    const auto misfit = [width](const TIconFileEntry& entry) {
        // Pairs compare by their first part, then by the second; the minus makes more bits the
        // smaller value. For a width of 32, an image of 16 pixels and 32 bits gives (16, -32), one
        // of 32 and 4 gives (0, -4), and one of 32 and 32 gives (0, -32) and wins.
        return std::pair(std::abs((entry.Width == 0 ? 256 : entry.Width) - width), -entry.BitsPerPixel);
    };
    auto best = ReadStruct<TIconFileEntry>(file);
    for (int i = 1; i < header.Count; ++i) {
        // Each entry has to be read, chosen or not, to reach the next. On a tie the earlier one
        // stays.
        if (const auto entry = ReadStruct<TIconFileEntry>(file); misfit(entry) < misfit(best))
            best = entry;
    }
    return best;
}

TBytes BottomUpRows(HBITMAP bitmap, TSize size, int bitsPerPixel) {
    TBytes rows(DibStride(size.cx, bitsPerPixel) * size.cy);
    TDibInfo info = TDibInfo::BottomUp(size, bitsPerPixel);
    GetDIBits(TWindowDC().Handle(), bitmap, 0, size.cy, rows.data(), info.Get(), DIB_RGB_COLORS);
    return rows;
}

void WriteIconFile(TStream& stream, HICON icon) {
    const auto bitmaps = TIconBitmaps::Of(icon);
    // An icon without a colour bitmap is refused, as the code below writes colours and mask
    // separately.
    if (!bitmaps || !bitmaps->Color)
        ThrowInvalidIcon();
    const TSize size = bitmaps->Size;
    const TBytes colors = BottomUpRows(bitmaps->Color.Get(), size, 32);
    const TBytes mask = BottomUpRows(bitmaps->Mask.Get(), size, 1);
    // For 32 by 32 pixels this is 40 + 4096 + 128 = 4264: the header, 32 rows of 128 bytes and 32
    // mask rows of 4 bytes.
    const DWORD imageBytes = sizeof(BITMAPINFOHEADER) + colors.size() + mask.size();
    WriteStruct(stream, TIconFileHeader{0, kIconFileType, 1});
    // The low byte turns a width or height of 256 into the 0 that stands for it.
    WriteStruct(stream, TIconFileEntry{LOBYTE(size.cx), LOBYTE(size.cy), 0, 0, 1, 32, imageBytes,
                                       sizeof(TIconFileHeader) + sizeof(TIconFileEntry)});
    // The height is doubled because it covers the colour rows and the mask rows that follow them.
    WriteStruct(stream, TDibInfo::BottomUp(TSize(size.cx, size.cy * 2), 32).Header);
    stream.Write(colors);
    stream.Write(mask);
}

} // namespace

std::optional<TIconBitmaps> TIconBitmaps::Of(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return std::nullopt;
    const BITMAP mask = DescribeObject<BITMAP>(info.hbmMask).value_or(BITMAP{});
    // GetIconInfo makes new bitmaps that the caller must delete, so the handles take them over.
    // Without a colour bitmap the mask holds two halves, one above the other: a mask of 32 by 64
    // belongs to an icon of 32 by 32.
    return TIconBitmaps{TGdiHandle<HBITMAP>(info.hbmColor), TGdiHandle<HBITMAP>(info.hbmMask),
                        TSize(mask.bmWidth, info.hbmColor ? mask.bmHeight : mask.bmHeight / 2)};
}

// The length is given because the signature contains null characters, where a plain literal would
// end.
constinit const TGraphicClass TIcon::kGraphicClass{L"TIcon", MakeGraphic<TIcon>, {"\0\0\1\0", 4}};

const TPropertyTable& TIcon::Properties() const {
    static const TPropertyTable table = TProperties<TIcon>(L"TIcon", TGraphic::Properties());
    return table;
}

void TIcon::Assign(const TPersistent* source) {
    if (!source)
        SetHandle(nullptr);
    else if (const auto* icon = dynamic_cast<const TIcon*>(source))
        Install(TIconHandle(CopyIcon(icon->Handle())), icon->FFile);
    else
        TGraphic::Assign(source);
}

void TIcon::DefineProperties(TFiler& filer) {
    const auto read = [this](const TValue& value) {
        TMemoryStream stream(value.AsBinary());
        ReadData(stream);
    };
    const auto write = [this] {
        TMemoryStream stream;
        WriteData(stream);
        return TValue::Binary(stream.Bytes());
    };
    filer.DefineProperty(L"Data", read, write, !Empty());
}

void TIcon::AssignTo(TPersistent& destination) const {
    auto* bitmap = dynamic_cast<TBitmap*>(&destination);
    if (!bitmap)
        return TGraphic::AssignTo(destination);
    bitmap->Assign(nullptr);
    bitmap->SetSize(Width(), Height());
    // Zero for width and height, without DI_DEFAULTSIZE, draws the icon at its own size.
    DrawIconEx(bitmap->Canvas().Handle(), 0, 0, Handle(), 0, 0, 0, nullptr, DI_NORMAL);
    bitmap->Changed();
}

void TIcon::SetHandle(HICON icon) {
    // Takes a copy, so the caller keeps its icon. The file is dropped, since it would no longer
    // match the handle.
    Install(TIconHandle(icon ? CopyIcon(icon) : nullptr), {});
}

void TIcon::Install(TIconHandle icon, TBytes file) {
    // Without an icon the former size stays.
    if (const auto bitmaps = TIconBitmaps::Of(icon.Get()))
        FSize = bitmaps->Size;
    FHandle = std::move(icon);
    FFile = std::move(file);
    Changed();
}

void TIcon::SetSize(int width, int height) {
    if (!Empty())
        throw EInvalidGraphic(L"Cannot change the size of an icon");
    FSize = TSize(width, height);
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) {
    DrawIconEx(canvas.Handle(), rect.left, rect.top, Handle(), 0, 0, 0, nullptr, DI_NORMAL);
}

void TIcon::LoadFromStream(TStream& stream) {
    TMemoryStream file(stream.ReadToEnd());
    if (file.Size() == 0)
        return SetHandle(nullptr);
    // The present width decides which image is taken.
    const TIconFileEntry entry = ChooseImage(file, Width());
    file.SetPosition(entry.Offset);
    TBytes image = file.ReadBytes(entry.Size);
    // The zeros for the size keep that of the image itself, without scaling.
    TIconHandle icon(CreateIconFromResourceEx(image.data(), entry.Size, TRUE, kIconFormatVersion, 0, 0, 0));
    // Throws before Install, so a bad file leaves the present icon as it was.
    if (!icon)
        ThrowInvalidIcon();
    Install(std::move(icon), file.Bytes());
}

void TIcon::SaveToStream(TStream& stream) const {
    // An empty icon without a file writes nothing, and a loaded one writes its file unchanged.
    if (Empty() || !FFile.empty())
        stream.Write(FFile);
    else
        WriteIconFile(stream, Handle());
}

} // namespace vexo
