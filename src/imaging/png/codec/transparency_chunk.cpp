/*
 * Keeps a picture's transparency in the form the file has it: one alpha per palette entry, or one
 * two-byte sample per channel naming the transparent colour. The colour type in the document's
 * header decides how the same bytes are read, so the header must be there before these methods are
 * used. Colours are converted on the way in and out, through the colour table for gray and palette
 * pictures and through the gamma for the others.
 */
#include "imaging/png/codec/chunks.h"
#include "imaging/png/codec/png_document.h"

#include <algorithm>

namespace vexo {
namespace {

// Which of a sample's two bytes the picture keeps.
std::size_t KeptByte(const TPngHeader& header) {
    // Samples are big-endian. A 16-bit one keeps its high byte, in front; a smaller one has its
    // value in the second byte.
    return header.BitDepth == 16 ? 0 : 1;
}

} // namespace

void TChunktRNS::Load(TByteView data, TPngDocument& owner) {
    FValues = ToBytes(data.first(std::min(data.size(), kMaxColorTableSize)));
    // A palette counts as having a single transparent colour when exactly one of its alphas is not
    // opaque, as with opaque, 0, opaque.
    FSingleColor = owner.Header().ColorType != TPngColorType::Palette ||
                   std::ranges::count(FValues, kOpaque) == std::ssize(FValues) - 1;
}

std::optional<TBytes> TChunktRNS::Save(const TPngDocument& owner) const {
    // PNG gives it no place beside an alpha channel, which a picture gains when its alpha is filled.
    if (owner.Header().HasAlphaChannel())
        return std::nullopt;
    if (owner.Header().ColorType != TPngColorType::Palette)
        return FValues;
    // Other readers refuse more alphas than the palette has colours.
    return ToBytes(TByteView(FValues).first(std::min(FValues.size(), owner.ColorTable.size())));
}

void TChunktRNS::SetTransparentColor(TBgra color, const TPngDocument& owner) {
    const TPngHeader& header = owner.Header();
    FSingleColor = true;
    FValues.clear();
    if (header.ColorType == TPngColorType::Palette) {
        // Each entry of this colour becomes transparent, duplicates included; if none matches, all
        // are opaque.
        for (const TBgra entry : owner.ColorTable)
            FValues.push_back(SameColor(entry, color) ? 0 : kOpaque);
        return;
    }

    const TBgra inFile = owner.Gamma.Undone(color);
    // A gray picture has one sample, its level, taken from red without undoing the gamma.
    const TBytes samples = header.UsesColorTable() ? TBytes{color.Red} : TBytes{inFile.Red, inFile.Green, inFile.Blue};
    // The values were cleared, so the bytes not written below are zero. Samples 10, 20, 30 become
    // 0 10 0 20 0 30 at 8 bits, and 10 0 20 0 30 0 at 16.
    FValues.resize(2 * samples.size());
    for (std::size_t channel = 0; channel < samples.size(); ++channel)
        FValues[2 * channel + KeptByte(header)] = samples[channel];
}

std::optional<TBgra> TChunktRNS::TransparentColor(const TPngDocument& owner) const {
    const TPngHeader& header = owner.Header();
    switch (header.ColorType) {
    case TPngColorType::Gray:
        // A level past the end of the colour table means no transparent colour.
        if (const std::size_t level = Sample(0, header); level < owner.ColorTable.size())
            return owner.ColorTable[level];
        break;
    case TPngColorType::Rgb:
    case TPngColorType::Rgba:
        return owner.Gamma.Applied({.Blue = Sample(2, header), .Green = Sample(1, header), .Red = Sample(0, header)});
    case TPngColorType::Palette:
        // Only the first entirely transparent entry is reported. The chunk may hold more alphas
        // than there are colours, hence the check of the index.
        if (const auto clear = std::ranges::find(FValues, 0); clear != FValues.end()) {
            const auto index = static_cast<std::size_t>(clear - FValues.begin());
            if (index >= owner.ColorTable.size())
                RaiseError<EPngError>(L"There is no such palette entry.");
            return owner.ColorTable[index];
        }
        break;
    case TPngColorType::GrayAlpha: break;
    }
    return std::nullopt;
}

void TChunktRNS::Fill(std::size_t entries, std::uint8_t alpha) {
    FValues.assign(entries, alpha);
    // All entries now share one alpha, so none stands out as the transparent colour.
    FSingleColor = false;
}

void TChunktRNS::FollowEncoding(const TPngDocument& owner) {
    const TPngHeader& header = owner.Header();
    // Reads the colour and writes it anew under the present header, which leaves each sample's
    // other byte zero. Palette and GrayAlpha pictures keep their values.
    if (header.ColorType == TPngColorType::Gray)
        SetTransparentColor(GrayPixel(Sample(0, header)), owner);
    else if (const auto color = header.UsesColorTable() ? std::nullopt : TransparentColor(owner))
        SetTransparentColor(*color, owner);
}

std::uint8_t TChunktRNS::AlphaOf(std::size_t index, const TPngHeader& header) const {
    if (header.ColorType == TPngColorType::Palette)
        return ValueAt(index);
    // Outside a palette the index is itself the gray level, and just the one named level is
    // transparent.
    return index == Sample(0, header) ? 0 : kOpaque;
}

std::uint8_t TChunktRNS::Sample(std::size_t channel, const TPngHeader& header) const {
    // Channel 2 is read from byte 4 at 16 bits and from byte 5 at lower depths.
    return ValueAt(2 * channel + KeptByte(header));
}

} // namespace vexo
