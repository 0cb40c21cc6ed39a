/*
 * Decodes a run of IDAT chunks into a pixel buffer and encodes one back. Decoding pulls one row at
 * a time from a single zlib stream that runs across chunk borders, undoes its filter and stores
 * its samples; encoding fetches, filters and deflates rows, then cuts the result into chunks. Both
 * walk the same passes in the same order, and a row is filtered against the one before it in its
 * own pass, so neither passes nor rows can be reordered.
 */
#include "imaging/png/codec/image_data.h"

#include "base/inflater.h"
#include "imaging/png/codec/chunk_format.h"
#include "imaging/png/codec/chunks.h"
#include "imaging/png/codec/png_errors.h"
#include "imaging/png/codec/row_conversion.h"
#include "imaging/png/codec/row_filters.h"
#include "imaging/png/codec/zlib_stream.h"

#include <array>
#include <span>
#include <utility>

namespace vexo {
namespace {

// One sweep over the picture, which visits every StepX-th column of every StepY-th row.
struct TPass {
    int X;
    int Y;
    int StepX;
    int StepY;

    // Rounds up, and gives 0 where the pass starts beyond the picture. With X = 4 and StepX = 8, a
    // width of 5 gives (5 - 4 + 7) / 8 = 1 column, and a width of 3 gives 6 / 8 = 0. X is less
    // than StepX in the tables below, so the sum is not negative.
    int Columns(const TPngHeader& header) const { return (header.Width - X + StepX - 1) / StepX; }
};

std::span<const TPass> PassesOf(const TPngHeader& header) {
    static constexpr std::array<TPass, 1> kWhole{{{0, 0, 1, 1}}};
    static constexpr std::array<TPass, 7> kAdam7{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    if (header.Interlace == TPngInterlace::Adam7)
        return kAdam7;
    return kWhole;
}

// Rounded up, so a pixel of less than a byte takes one.
std::size_t BytesOf(int pixels, const TPngHeader& header) {
    // Widened before the product. Three gray pixels of 4 bits take (12 + 7) / 8 = 2 bytes.
    return (static_cast<std::size_t>(pixels) * header.Channels() * header.BitDepth + 7) / 8;
}

// Inflates the data of a run of IDAT chunks.
class TImageDataReader {
public:
    explicit TImageDataReader(TByteView chunks) : FChunks(chunks) {}

    // False when the data end first, or are damaged.
    bool Read(std::span<std::uint8_t> output) {
        // Inflate moves both views past what it has used, so input left over from one row serves
        // the next call.
        while (!output.empty()) {
            const int result = FInflater.Inflate(FInput, output);
            if (result == Z_STREAM_END)
                return output.empty();
            // Z_BUF_ERROR means that zlib could make no progress, as on the first call, when no
            // chunk has been taken yet. It asks for more input and is not damage.
            if (result != Z_OK && result != Z_BUF_ERROR) {
                FDamaged = true;
                ReportZlibError(result);
                return false;
            }
            if (!output.empty() && !NextChunk())
                return false;
        }
        return true;
    }

    bool Damaged() const { return FDamaged; }

private:
    bool NextChunk() {
        const auto chunk = TakeChunk(FChunks);
        if (!chunk)
            return false;
        if (chunk->Name != TChunkIDAT::kName)
            RaiseError<EPNGMissingMultipleIDAT>(
                L"This \"Portable Network Graphics\" image is invalid because it has missing image parts.");
        // A chunk that was cut short has no CRC, and still gives the rows that it has.
        if (chunk->Crc && !chunk->IsIntact()) {
            FDamaged = true;
            ReportInvalidCrc();
            return false;
        }
        FInput = chunk->Data;
        return true;
    }

    TByteView FChunks;
    TByteView FInput;
    TInflater FInflater;
    bool FDamaged = false;
};

bool DecodePass(TImageDataReader& reader, const TPass& pass, const TPngHeader& header, const TPngGamma& gamma,
                TPixelBuffer& pixels) {
    const int columns = pass.Columns(header);
    // Each begins with the filter's number.
    TBytes row(1 + BytesOf(columns, header));
    // The row above the first one of a pass counts as zeros, so this buffer starts anew with each
    // pass.
    TBytes above(row.size());
    // A pass without columns has no bytes in the stream, not even filter numbers. Reading for it
    // would swallow the start of the next pass.
    for (int y = pass.Y; y < header.Height && columns > 0; y += pass.StepY) {
        if (!reader.Read(row))
            return false;
        const auto samples = std::span(row).subspan(1);
        // The last argument is the distance to the byte that filters take as the left neighbour.
        // It is at least 1, also for pixels smaller than a byte.
        UnfilterRow(TRowFilter{row.front()}, samples, TByteView(above).subspan(1), BytesOf(1, header));
        StoreRow(samples, {pass.X, y, pass.StepX, columns}, header, gamma, pixels);
        // The row is kept unfiltered, as the next one's filter needs it. The old buffer is reused
        // and wholly overwritten by the next read.
        std::swap(row, above);
    }
    return true;
}

TBytes SplitIntoChunks(TByteView data, std::size_t chunkSize) {
    TBytes chunks;
    // The last chunk takes what is left: 150000 bytes in steps of 65535 give chunks of 65535,
    // 65535 and 18930.
    for (std::size_t start = 0; start < data.size(); start += chunkSize)
        AppendChunk(chunks, TChunkIDAT::kName, data.subspan(start, std::min(chunkSize, data.size() - start)));
    return chunks;
}

} // namespace

TPixelLayout StoredLayout(const TPngHeader& header) {
    return {header.Width, header.Height, header.StoredBitsPerPixel(), header.HasAlphaChannel()};
}

TPixelBuffer DecodeImageData(TByteView chunks, const TPngHeader& header, const TPngGamma& gamma) {
    TPixelBuffer pixels(StoredLayout(header));
    TImageDataReader reader(chunks);
    for (const TPass& pass : PassesOf(header)) {
        // Once a row is missing, later passes have nothing to read either, since they follow in
        // the same stream.
        if (!DecodePass(reader, pass, header, gamma, pixels))
            break;
    }
    if (reader.Damaged())
        pixels.Clear();
    return pixels;
}

TBytes EncodeImageData(const TPixelBuffer& pixels, const TPngHeader& header, const TPngGamma& gamma,
                       const TPngEncoding& encoding) {
    TDeflater deflater(encoding.CompressionLevel);
    for (const TPass& pass : PassesOf(header)) {
        const int columns = pass.Columns(header);
        TBytes above(BytesOf(columns, header));
        for (int y = pass.Y; y < pixels.Height() && columns > 0; y += pass.StepY) {
            TBytes row(above.size());
            FetchRow(row, {pass.X, y, pass.StepX, columns}, header, gamma, pixels);
            // Filtered against the plain row above, not its filtered form, because plain bytes are
            // what the decoder has at that point.
            deflater.Write(FilterRow(encoding.FilterSet, row, above, BytesOf(1, header)));
            above = std::move(row);
        }
    }
    // TPngEncoding holds the size at 65535 or more, so the loop that splits the data advances.
    return SplitIntoChunks(deflater.Finish(), static_cast<std::size_t>(encoding.MaxIdatSize()));
}

} // namespace vexo
