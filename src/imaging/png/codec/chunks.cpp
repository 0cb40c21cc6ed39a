/*
 * Turns the raw data of PNG chunks into typed fields and back. Load reads big-endian numbers at
 * fixed offsets, and Save writes them in the same order, so the two must change together. A kind
 * without a Load of its own keeps its raw bytes through the base class. Two kinds reach into the
 * owning picture: the header hands over its interlace method when loaded, and the palette is saved
 * from the picture's current colour table, not from the bytes it was loaded with.
 */
#include "imaging/png/codec/chunks.h"

#include "imaging/png/codec/chunk_format.h"
#include "imaging/png/codec/pixel_buffer.h"
#include "imaging/png/codec/png_document.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr std::size_t kHeaderSize = 13;
constexpr std::size_t kTimeSize = 7;
constexpr std::size_t kResolutionSize = 9;
constexpr std::uint32_t kMaxSide = 65535;

[[noreturn]] void RaiseInvalidHeader() {
    RaiseError<EPngInvalidIHDR>(L"The \"Portable Network Graphics\" image could not be loaded because one of its main "
                                L"piece of data (ihdr) might be corrupted");
}

// The limit is tested while the value is still unsigned, because a side of 2147483648 or more
// would turn negative as an int and pass the comparison.
int ReadSide(TByteView data) {
    const std::uint32_t side = ReadBigEndian(data);
    if (side > kMaxSide)
        RaiseError<EPNGSizeExceeds>(
            L"This \"Portable Network Graphics\" image is not supported because either it's width "
            L"or height exceeds the maximum size, which is 65535 pixels length.");
    return static_cast<int>(side);
}

} // namespace

// The chunk takes a copy, so the file's bytes need not outlive it.
void TChunk::Load(TByteView data, TPngDocument& /*owner*/) {
    FData = ToBytes(data);
}

std::optional<TBytes> TChunk::Save(const TPngDocument& /*owner*/) const {
    return FData;
}

void RaiseIncompatibleChunks() {
    RaiseError<EPngError>(L"The chunks must be compatible to be assigned.");
}

void TChunkIHDR::Load(TByteView data, TPngDocument& owner) {
    if (data.size() < kHeaderSize)
        RaiseInvalidHeader();
    // The sides fill bytes 0 to 7, and byte 10, the compression method, is checked apart because
    // it has no field. Everything is gathered in a local first.
    const TPngHeader header{.Width = ReadSide(data),
                            .Height = ReadSide(data.subspan(4)),
                            .BitDepth = data[8],
                            .ColorType = TPngColorType{data[9]},
                            .FilterMethod = data[11],
                            .Interlace = TPngInterlace{data[12]}};
    if (const std::uint8_t compression = data[10]; compression != 0)
        RaiseError<EPNGUnknownCompression>(L"This \"Portable Network Graphics\" image is encoded with an unknown "
                                           L"compression scheme which could not be decoded.");
    if (header.Interlace > TPngInterlace::Adam7)
        RaiseError<EPNGUnknownInterlace>(
            L"This \"Portable Network Graphics\" image uses an unknown interlace scheme which could not be decoded.");
    if (!header.IsValidFormat())
        RaiseInvalidHeader();
    // Now, while the caller expects errors, rather than when the picture is first painted.
    CheckPictureSize(header.Width, header.Height);

    // Stored after the last check, so a header that is refused changes neither this chunk nor the
    // owner's encoding.
    Header = header;
    owner.Encoding.InterlaceMethod = header.Interlace;
}

std::optional<TBytes> TChunkIHDR::Save(const TPngDocument& /*owner*/) const {
    TBytes data;
    AppendBigEndian(data, Header.Width);
    AppendBigEndian(data, Header.Height);
    // The 0 is the compression method, the one value that Load accepts.
    data.insert(data.end(), {static_cast<std::uint8_t>(Header.BitDepth), static_cast<std::uint8_t>(Header.ColorType), 0,
                             Header.FilterMethod, static_cast<std::uint8_t>(Header.Interlace)});
    return data;
}

TColorTable TChunkPLTE::Colors(const TPngGamma& gamma) const {
    TColorTable colors;
    // Leftover bytes that make no full triple are ignored, and entries past the table's limit are
    // dropped: 7 bytes give 2 colours, and 770 bytes give 256.
    for (TByteView rest = Data(); rest.size() >= 3 && colors.size() < kMaxColorTableSize; rest = rest.subspan(3))
        colors.push_back(gamma.Applied({.Blue = rest[2], .Green = rest[1], .Red = rest[0]}));
    return colors;
}

std::optional<TBytes> TChunkPLTE::Save(const TPngDocument& owner) const {
    // PNG forbids gray pictures a palette.
    if (const TPngHeader& header = owner.Header();
        header.UsesColorTable() && header.ColorType != TPngColorType::Palette)
        return std::nullopt;
    TBytes data;
    // The picture's table has gamma applied, so it is taken out again here. Otherwise the next
    // load would apply it twice.
    for (const TBgra entry : owner.ColorTable) {
        const TBgra color = owner.Gamma.Undone(entry);
        data.insert(data.end(), {color.Red, color.Green, color.Blue});
    }
    return data;
}

void TChunkgAMA::Load(TByteView data, TPngDocument& /*owner*/) {
    // Data too short for the number give 0, for which TPngGamma builds identity tables.
    Gamma = data.size() >= sizeof Gamma ? ReadBigEndian(data) : 0;
}

std::optional<TBytes> TChunkgAMA::Save(const TPngDocument& /*owner*/) const {
    TBytes data;
    AppendBigEndian(data, Gamma);
    return data;
}

void TChunktIME::Load(TByteView data, TPngDocument& /*owner*/) {
    // Data of another length leave the fields as they were, which is zero in a new chunk.
    if (data.size() != kTimeSize)
        return;
    Year = static_cast<std::uint16_t>(ReadBigEndian(data.first(2)));
    Month = data[2];
    Day = data[3];
    Hour = data[4];
    Minute = data[5];
    Second = data[6];
}

std::optional<TBytes> TChunktIME::Save(const TPngDocument& /*owner*/) const {
    TBytes data;
    // The explicit size keeps the year to two bytes, so the chunk comes to the 7 bytes that Load
    // demands: 2024 is written as 07 E8.
    AppendBigEndian(data, Year, sizeof Year);
    data.insert(data.end(), {Month, Day, Hour, Minute, Second});
    return data;
}

void TChunkpHYs::Load(TByteView data, TPngDocument& /*owner*/) {
    // Two numbers of four bytes and one unit byte make 9. Other lengths are ignored, as in the
    // time chunk.
    if (data.size() != kResolutionSize)
        return;
    PixelsPerUnitX = ReadBigEndian(data);
    PixelsPerUnitY = ReadBigEndian(data.subspan(4));
    Unit = data[8];
}

std::optional<TBytes> TChunkpHYs::Save(const TPngDocument& /*owner*/) const {
    TBytes data;
    AppendBigEndian(data, PixelsPerUnitX);
    AppendBigEndian(data, PixelsPerUnitY);
    data.push_back(Unit);
    return data;
}

} // namespace vexo
