/*
 * Reads a PNG file into a list of chunks and writes the list back. Load checks the signature,
 * collects the chunks, sets the run of image data aside for the caller to decode, and then derives
 * gamma and colour table from what was found. Saving goes through the list in order and puts the
 * encoded image data where the IDAT entry stands. The header chunk is the source for format
 * questions, so most other steps depend on it.
 */
#include "imaging/png/codec/png_document.h"

#include "imaging/png/codec/chunk_format.h"
#include "imaging/png/codec/png_errors.h"

#include <algorithm>
#include <memory>

namespace vexo {
namespace {

constexpr std::size_t kMaxCompressedText = 1 << 20;
constexpr std::string_view kChromaticitiesName = "cHRM";

// Cuts the consecutive IDAT chunks off the start of `rest`.
TByteView TakeImageData(TByteView& rest) {
    const TByteView start = rest;
    // Runs one chunk ahead, so that the chunk which ends the run stays in `rest`.
    TByteView ahead = rest;
    for (auto chunk = TakeChunk(ahead); chunk && chunk->Name == TChunkIDAT::kName; chunk = TakeChunk(ahead))
        rest = ahead;
    // The result holds whole chunks with their lengths and CRCs. The CRCs are checked when the
    // data are decoded.
    return start.first(start.size() - rest.size());
}

} // namespace

// Drawing settings and encoding options are left as they are.
void TPngDocument::Clear() {
    Chunks = {};
    Gamma = TPngGamma();
    ColorTable.clear();
}

// Chunks are added in the order in which they will be written, and the header has to be there
// before it can be assigned. A gray picture gets a PLTE here as well, which is left out on saving.
void TPngDocument::Build(const TPngHeader& header) {
    Clear();
    Chunks.Append(std::make_unique<TChunkIHDR>());
    Header() = header;
    if (header.UsesColorTable())
        Chunks.Append(std::make_unique<TChunkPLTE>());
    Chunks.Append(std::make_unique<TChunkIDAT>());
    Chunks.Append(std::make_unique<TChunkIEND>());
    DeriveColors();
}

void TPngDocument::CheckSignature(TByteView file) {
    if (!AsChars(file).starts_with(AsChars(kPngSignature)))
        RaiseError<EPNGInvalidFileHeader>(
            L"The file being readed is not a valid \"Portable Network Graphics\" image because it contains an invalid "
            L"header. This file may be corruped, try obtaining it again.");
}

void TPngDocument::Load(TByteView file, TLoadResult& result) {
    // Comes before Clear, so a file that is no PNG leaves the current picture untouched.
    CheckSignature(file);
    Clear();
    FTextAllowance = kMaxCompressedText;
    TByteView rest = file.subspan(kPngSignature.size());
    try {
        LoadChunks(rest, result);
    } catch (...) {
        // The chunks read before the error stay, so their colours are derived here too.
        DeriveColors();
        throw;
    }
    DeriveColors();
    // Bytes behind the end chunk are not counted. If the chunks ran out before one was found, the
    // whole file counts as read.
    result.BytesRead = result.RanOut ? file.size() : file.size() - rest.size();
}

void TPngDocument::LoadChunks(TByteView& rest, TLoadResult& result) {
    // `start` marks where the current chunk begins, so that the loop can step back to it.
    for (TByteView start = rest; const auto raw = TakeChunk(rest); start = rest) {
        const bool isHeader = raw->Name == TChunkIHDR::kName;
        const bool isImageData = raw->Name == TChunkIDAT::kName;
        if (Chunks.Empty() && !isHeader)
            RaiseError<EPNGIHDRNotFirst>(L"This \"Portable Network Graphics\" image is not supported or it might be "
                                         L"invalid.\r\n(IHDR chunk is not the first)");
        // Passed over before their CRC is looked at: chromaticities, a second header, and image
        // data that come after the first run.
        if (raw->Name == kChromaticitiesName || (isHeader && !Chunks.Empty()) ||
            (isImageData && !result.ImageData.empty()))
            continue;

        std::unique_ptr<TChunk> chunk = CreateChunkByName(raw->Name);
        if (isImageData) {
            Chunks.Append(std::move(chunk));
            // Steps back, because the run to be cut off includes the chunk just taken. One entry
            // in the list then stands for the whole run.
            rest = start;
            result.ImageData = TakeImageData(rest);
            continue;
        }
        const bool isEnd = raw->Name == TChunkIEND::kName;
        if (!raw->IsIntact()) {
            ReportInvalidCrc();
            // A damaged chunk counts for nothing. The picture is whole without an ancillary one, so reading goes on;
            // it is not without a critical one, so reading ends, as it does where the file is cut short. The end
            // itself holds nothing that damage could change.
            if (!raw->Crc || (IsCriticalChunk(raw->Name) && !isEnd))
                return;
            // A damaged text chunk is skipped here, whereas an end chunk with a wrong CRC goes on
            // to be added and ends the reading.
            if (!isEnd)
                continue;
        }
        // Added before it is loaded, so a chunk whose Load throws remains in the list.
        Chunks.Append(std::move(chunk)).Load(raw->Data, *this);
        if (isEnd)
            return;
    }
    // Reached when no further chunk could be taken. The returns above do not set it.
    result.RanOut = true;
}

void TPngDocument::DeriveColors() {
    if (!HasHeader())
        return;
    // Gamma comes first, because both kinds of colour table are built with it. Without a gAMA
    // chunk it keeps its present value, which is the identity after Clear.
    if (const auto* gamma = Chunks.FindChunk<TChunkgAMA>())
        Gamma = TPngGamma(gamma->Gamma);
    // A gray picture gets its ramp even if the file holds a palette. A picture without indexes
    // keeps the colours of a palette it brings, so that Save can write them again.
    if (Header().UsesColorTable() && Header().ColorType != TPngColorType::Palette)
        ColorTable = GrayRamp(Header().BitDepth, Gamma);
    else if (const auto* palette = Chunks.FindChunk<TChunkPLTE>())
        ColorTable = palette->Colors(Gamma);
}

TBytes TPngDocument::Save(TByteView imageData) const {
    TBytes file = ToBytes(kPngSignature);
    std::optional<TChunktEXt> settings = SettingsTextToAdd();
    for (const auto& chunk : Chunks) {
        // The added text goes before the first plain text, and the reset keeps it from being
        // written twice.
        if (settings && chunk->Name() == TChunktEXt::kName) {
            AppendChunk(file, TChunktEXt::kName, *settings->Save(*this));
            settings.reset();
        }
        if (chunk->Name() == TChunkIDAT::kName)
            file.insert(file.end(), imageData.begin(), imageData.end());
        else if (const auto data = chunk->Save(*this))
            AppendChunk(file, chunk->Name(), *data);
    }
    // Chunks whose Save gave nothing have been left out.
    return file;
}

// Settings reach the file only through a text that the picture holds. When its texts say other things, the settings
// get an "RDPNG" text of their own, before them.
std::optional<TChunktEXt> TPngDocument::SettingsTextToAdd() const {
    const auto isText = [](const auto& chunk) { return chunk->Name() == TChunktEXt::kName; };
    // The cast also matches compressed texts, which derive from the plain kind, but HoldsSettings
    // is false for those.
    const auto holdsSettings = [](const auto& chunk) {
        const auto* text = dynamic_cast<const TChunktEXt*>(chunk.get());
        return text && text->HoldsSettings();
    };
    // With gray mode on and a lone "Title" text, a settings text is added. With no plain text in
    // the picture, nothing is added.
    if (DrawSettings == TPngDrawSettings() || std::ranges::none_of(Chunks, isText) ||
        std::ranges::any_of(Chunks, holdsSettings))
        return std::nullopt;
    TChunktEXt settings;
    settings.Keyword = kDrawSettingsKeyword;
    return settings;
}

TBytes TPngDocument::Encode(const TPixelBuffer& pixels) const {
    // Without a header there is no format to encode pixels in, so the chunks are written without
    // image data.
    if (!HasHeader())
        return Save({});
    // The header is changed in a copy, so encoding leaves this document as it was.
    TPngDocument written = *this;
    TPngHeader& header = written.Header();
    header.Interlace = Encoding.InterlaceMethod;
    // The cells may hold more than two bits' worth by now. Gray keeps its depth, on which its brightness depends.
    if (header.ColorType == TPngColorType::Palette)
        header.BitDepth = header.StoredBitsPerPixel();
    // Has to follow the header changes, because it is handed the document as it will be written.
    if (auto* transparency = written.Chunks.FindChunk<TChunktRNS>())
        transparency->FollowEncoding(written);
    // The header that shapes the data is the same one that is saved, so the two agree on depth and
    // interlacing.
    return written.Save(EncodeImageData(pixels, header, Gamma, Encoding));
}

// Throws when there is no header, so callers that can do without one ask HasHeader first.
TChunkIHDR& TPngDocument::HeaderChunk() const {
    auto* header = Chunks.FindChunk<TChunkIHDR>();
    if (!header)
        RaiseError<EPNGHeaderNotPresent>(
            L"This operation is not valid because the current image contains no valid header.");
    return *header;
}

TAlphaKind TPngDocument::AlphaKind() const {
    // An alpha channel takes precedence over a tRNS chunk.
    if (HasHeader() && Header().HasAlphaChannel())
        return TAlphaKind::Partial;
    if (const auto* transparency = Chunks.FindChunk<TChunktRNS>())
        return transparency->IsSingleColor() ? TAlphaKind::SingleColor : TAlphaKind::Partial;
    return TAlphaKind::None;
}

std::optional<TBgra> TPngDocument::TransparentColor() const {
    const auto* transparency = Chunks.FindChunk<TChunktRNS>();
    return transparency ? transparency->TransparentColor(*this) : std::nullopt;
}

TPngColors TPngDocument::Colors() const {
    TPngColors colors;
    // Without a colour table the stored values are colours themselves, so a single transparent
    // colour is all there is to tell.
    if (!Header().UsesColorTable()) {
        colors.Key = TransparentColor();
        return colors;
    }
    const auto* transparency = Chunks.FindChunk<TChunktRNS>();
    const TPngHeader& header = Header();
    // Fills all 256 entries, so a pixel whose index lies past the end of the table still finds a
    // colour.
    for (std::size_t index = 0; index < colors.ByIndex.size(); ++index) {
        colors.ByIndex[index] = WithAlpha(index < ColorTable.size() ? ColorTable[index] : TBgra(),
                                          transparency ? transparency->AlphaOf(index, header) : kOpaque);
    }
    return colors;
}

// A keyword finds its own text: written into another, it would take the place of what that one says.
TChunktEXt* TPngDocument::TextChunkFor(std::string_view keyword) const {
    // The first match in list order wins, and an empty keyword matches the first text, compressed
    // or not.
    for (const auto& item : Chunks) {
        auto* text = dynamic_cast<TChunktEXt*>(item.get());
        if (text &&
            (keyword.empty() || text->Keyword == keyword || (keyword == kDrawSettingsKeyword && text->HoldsSettings())))
            return text;
    }
    return nullptr;
}

void TPngDocument::SetTextChunk(std::string_view keyword, std::string_view text, bool onlyIfChanged) {
    auto* chunk = TextChunkFor(keyword);
    if (!chunk)
        chunk = &Chunks.AddChunk<TChunktEXt>();
    // Here an empty keyword or text means "leave as it is": an empty text for an existing "Title"
    // changes nothing. Once past this test both are written, even if one is empty.
    if (onlyIfChanged && (keyword.empty() || keyword == chunk->Keyword) && (text.empty() || text == chunk->Text))
        return;
    chunk->Keyword = keyword;
    chunk->Text = text;
}

} // namespace vexo
