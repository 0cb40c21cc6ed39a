#pragma once

#include "base/bytes.h"
#include "imaging/png/codec/chunk_list.h"
#include "imaging/png/codec/image_data.h"
#include "imaging/png/codec/png_colors.h"
#include "imaging/png/codec/png_header.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace vexo {

// Everything that a PNG file says, except for its pixels. A plain value, free of Win32.
class TPngDocument {
public:
    struct TLoadResult {
        std::size_t BytesRead = 0;
        TByteView ImageData; // The run of IDAT chunks within the file, unchecked.
        bool RanOut = false; // The file ended between two chunks, before IEND.
    };

    // Forgets the chunks and colours; the settings stay.
    void Clear();
    // Clears the document and gives it the chunks that every picture has. A palette is left for the caller to fill.
    void Build(const TPngHeader& header);

    // Throws EPNGInvalidFileHeader unless these bytes begin like a PNG file.
    static void CheckSignature(TByteView file);
    // Reads up to IEND or the first damaged critical chunk, and leaves out every damaged chunk. When it throws, the
    // chunks read so far stay, and `result` tells of them.
    void Load(TByteView file, TLoadResult& result);
    // The whole file, around a run of IDAT chunks.
    TBytes Save(TByteView imageData) const;
    // The whole file, with these pixels.
    TBytes Encode(const TPixelBuffer& pixels) const;

    bool HasHeader() const { return Chunks.FindChunk<TChunkIHDR>() != nullptr; }
    // These throw EPNGHeaderNotPresent when there is none.
    TPngHeader& Header() { return HeaderChunk().Header; }
    const TPngHeader& Header() const { return HeaderChunk().Header; }

    TAlphaKind AlphaKind() const;
    std::optional<TBgra> TransparentColor() const;
    TPngColors Colors() const;

    // Writes into the first text chunk of that keyword, or without a keyword into the first text chunk; one is added
    // when there is none. With `onlyIfChanged`, an empty text leaves a chunk of that keyword alone.
    void SetTextChunk(std::string_view keyword, std::string_view text, bool onlyIfChanged);

    // How many more bytes the compressed texts of the file being loaded may unfold to.
    std::size_t& TextAllowance() { return FTextAllowance; }

    TPNGList Chunks;
    TPngGamma Gamma;
    TColorTable ColorTable; // With the gamma applied, and no alpha.
    TPngDrawSettings DrawSettings;
    TPngEncoding Encoding;

private:
    TChunkIHDR& HeaderChunk() const;
    std::optional<TChunktEXt> SettingsTextToAdd() const;
    TChunktEXt* TextChunkFor(std::string_view keyword) const;
    void LoadChunks(TByteView& rest, TLoadResult& result);
    void DeriveColors();

    std::size_t FTextAllowance = 0;
};

} // namespace vexo
