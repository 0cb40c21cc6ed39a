/*
 * Copies one row of samples into decoded pixels and back. Both directions take the same three
 * routes: packed cells below 8 bits, one byte a pixel for gray and palette pictures, and three
 * colour bytes passed through a gamma table for the rest. Alpha is moved in a separate pass
 * afterwards, without gamma. The row's place maps the i-th pixel in the file to a column of the
 * picture, which is how interlaced rows are spread out.
 */
#include "imaging/png/codec/row_conversion.h"

namespace vexo {
namespace {

// Where the bytes that are kept lie in a row of 8-bit or 16-bit samples.
struct TSampleGrid {
    // 16-bit Rgba gives a sample size of 2, a pixel size of 8 and alpha at byte 6. Below 8 bits
    // the sizes come out as 0, so the grid must not be used there.
    explicit TSampleGrid(const TPngHeader& header)
        : SampleSize(header.BitDepth / 8), PixelSize(SampleSize * header.Channels()), Alpha(PixelSize - SampleSize) {}

    int SampleSize;
    int PixelSize;
    int Alpha;
};

// Runs `action(i, x)` for the i-th pixel of a row in the file, which lies in column x.
inline void ForEachPixel(TFileRow place, auto action) {
    // With X = 4, Step = 8 and Count = 2, the action gets (0, 4) and (1, 12).
    for (int i = 0, x = place.X; i < place.Count; ++i, x += place.Step)
        action(i, x);
}

} // namespace

void StoreRow(TByteView samples, const TFileRow& place, const TPngHeader& header, const TPngGamma& gamma,
              TPixelBuffer& pixels) {
    const std::span<std::uint8_t> row = pixels.Row(place.Y);
    const TSampleGrid grid(header);
    if (header.BitDepth < 8) {
        // The two depths can differ: cells of 2 bits in the file become cells of 4 bits in the
        // picture.
        ForEachPixel(
            place, [&](int i, int x) { SetCell(row, x, pixels.BitsPerPixel(), CellAt(samples, i, header.BitDepth)); });
    } else if (header.UsesColorTable()) {
        ForEachPixel(place, [=](int i, int x) { row[x] = samples[i * grid.PixelSize]; });
    } else {
        ForEachPixel(place, [=, &table = gamma.GammaTable](int i, int x) {
            const int red = i * grid.PixelSize;
            // The file stores red first, the bitmap blue first. Samples are big-endian, so a
            // sample's first byte is its high one.
            row[3 * x] = table[samples[red + 2 * grid.SampleSize]];
            row[3 * x + 1] = table[samples[red + grid.SampleSize]];
            row[3 * x + 2] = table[samples[red]];
        });
    }
    if (header.HasAlphaChannel()) {
        const std::span<std::uint8_t> alphas = pixels.AlphaRow(place.Y);
        ForEachPixel(place, [=](int i, int x) { alphas[x] = samples[i * grid.PixelSize + grid.Alpha]; });
    }
}

void FetchRow(std::span<std::uint8_t> samples, const TFileRow& place, const TPngHeader& header, const TPngGamma& gamma,
              const TPixelBuffer& pixels) {
    const TByteView row = pixels.Row(place.Y);
    const TSampleGrid grid(header);
    if (header.BitDepth < 8) {
        ForEachPixel(
            place, [&](int i, int x) { SetCell(samples, i, header.BitDepth, CellAt(row, x, pixels.BitsPerPixel())); });
    } else if (header.UsesColorTable()) {
        ForEachPixel(place, [&](int i, int x) { samples[i * grid.PixelSize] = row[x]; });
    } else {
        ForEachPixel(place, [&, &table = gamma.InverseGammaTable](int i, int x) {
            const int red = i * grid.PixelSize;
            // Pixels may take 3 or 4 bytes here, while StoreRow writes only 3.
            const int blue = x * (pixels.BitsPerPixel() / 8);
            samples[red] = table[row[blue + 2]];
            samples[red + grid.SampleSize] = table[row[blue + 1]];
            samples[red + 2 * grid.SampleSize] = table[row[blue]];
        });
    }
    if (header.HasAlphaChannel()) {
        ForEachPixel(place, [&](int i, int x) {
            // Without a separate alpha plane, the alpha comes from the 32-bit pixel itself.
            samples[i * grid.PixelSize + grid.Alpha] =
                pixels.HasAlphaPlane() ? pixels.AlphaRow(place.Y)[x] : pixels.Row32(place.Y)[x].Alpha;
        });
    }
}

} // namespace vexo
