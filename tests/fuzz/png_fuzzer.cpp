// Loads and decodes a picture, then writes it both ways and reads it back.

#include "base/exception.h"
#include "fuzzer.h"
#include "imaging/png/codec/png_document.h"
#include "support/imaging_png_crcs.h"

#include <optional>

namespace vexo {
namespace {

// Larger pictures take longer and show nothing new.
constexpr std::int64_t kMostPixels = 1 << 12;

struct TPicture {
    TPngDocument Document;
    TBytes ImageData;
    TPixelBuffer Pixels;
};

// Gives nothing for a file that doesn't load, has no header or image data, or is too large to
// decode quickly. Both the fuzzer's input and the encoder's own output pass through here.
std::optional<TPicture> Read(TByteView file) {
    TPicture picture;
    TPngDocument::TLoadResult loaded;
    if (!Guarded([&] { picture.Document.Load(file, loaded); }) || !picture.Document.HasHeader())
        return std::nullopt;
    Require(loaded.BytesRead <= file.size(), "no more is read than there is");
    const TPngHeader& header = picture.Document.Header();
    Require(IsAllowedPictureSize(header.Width, header.Height), "a picture that loads has an allowed size");
    // The added 1 makes long thin pictures count for more: 63 x 63 just fits with 64 * 64, while 1
    // x 4096 comes to 8194. The LL widens the sum before it can overflow.
    if (loaded.ImageData.empty() || (header.Width + 1LL) * (header.Height + 1LL) > kMostPixels)
        return std::nullopt;
    picture.ImageData = ToBytes(loaded.ImageData);
    picture.Pixels = DecodeImageData(loaded.ImageData, header, picture.Document.Gamma);
    picture.Document.AlphaKind();
    picture.Document.Colors();
    return picture;
}

void CheckEncoding(TPicture& picture, std::uint8_t choice) {
    TPngDocument& document = picture.Document;
    // The low five bits pick the filters and the next one the interlacing: 37 gives filter set 5
    // with Adam7.
    document.Encoding.FilterSet = choice % 32;
    document.Encoding.InterlaceMethod = choice & 32 ? TPngInterlace::Adam7 : TPngInterlace::None;
    const std::optional<TPicture> again = Read(document.Encode(picture.Pixels));
    Require(again.has_value(), "an encoded picture loads");
    Require(again->Pixels.Layout() == picture.Pixels.Layout(), "encoding keeps the layout");
    // Gamma is undone for writing, which rounds.
    if (!document.Chunks.FindChunk<TChunkgAMA>())
        Require(again->Pixels == picture.Pixels, "encoding keeps the pixels");
}

} // namespace

void Fuzz(TByteView input) {
    // A wrong checksum can stop the reader early, so the file is read as it came and then again
    // with its checksums put right.
    Read(input);
    std::optional<TPicture> picture = Read(WithRightCrcs(input));
    if (!picture)
        return;
    // Save is handed the image data as it was loaded, whereas CheckEncoding has it built anew from
    // the pixels.
    Require(Read(picture->Document.Save(picture->ImageData)).has_value(), "a saved picture loads");
    CheckEncoding(*picture, input.back());
    if (picture->Pixels.BitsPerPixel() == 24)
        picture->Pixels.WidenTo32();
}

} // namespace vexo
