/*
 * Supplies the PNG tests with ways to build a file from chunks, load and save it, and read a
 * picture as a list of colours. PngFile joins the samples that HeaderChunk and RowsChunk make,
 * Loaded and Saved convert between bytes and pictures, and PictureOf and ColorsOf do the same for
 * plain pixel values.
 */
#pragma once

#include "base/stream.h"
#include "imaging/png/codec/chunk_format.h"
#include "imaging/png/png_image.h"

#include <zlib.h>

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace vexo::png_aids {

struct TChunkSample {
    // Only a view, so the name must outlive the sample, as a literal does.
    std::string_view Name;
    TBytes Data;
};

inline TBytes Deflated(const TBytes& bytes) {
    // The size goes in as the room available and comes out as the length used, which is why the
    // buffer is cut afterwards.
    uLongf size = compressBound(bytes.size());
    TBytes result(size);
    compress(result.data(), &size, bytes.data(), bytes.size());
    result.resize(size);
    return result;
}

inline TChunkSample HeaderChunk(int width, int height, std::uint8_t depth, std::uint8_t colorType,
                                std::uint8_t compression = 0, std::uint8_t interlace = 0) {
    TBytes data;
    // A negative size is written as its 32-bit pattern, so -1 becomes 0xFFFFFFFF in the file.
    AppendBigEndian(data, width);
    AppendBigEndian(data, height);
    // The fixed 0 is the filter method. With the two sizes, this makes 13 bytes.
    data.insert(data.end(), {depth, colorType, compression, 0, interlace});
    return {"IHDR", data};
}

inline TChunkSample RowsChunk(const TBytes& filteredRows) {
    return {"IDAT", Deflated(filteredRows)};
}

// With an IEND after the chunks.
inline TBytes PngFile(std::initializer_list<TChunkSample> chunks) {
    TBytes file = ToBytes(kPngSignature);
    for (const TChunkSample& chunk : chunks)
        AppendChunk(file, chunk.Name, chunk.Data);
    AppendChunk(file, "IEND", {});
    return file;
}

inline TPngImagePtr Loaded(const TBytes& file) {
    auto picture = std::make_shared<TPngImage>();
    // The stream ends with this function, so the picture can't go back to it later.
    TMemoryStream stream(file);
    picture->LoadFromStream(stream);
    return picture;
}

inline TBytes Saved(const TPngImage& picture) {
    TMemoryStream stream;
    picture.SaveToStream(stream);
    return stream.Bytes();
}

// 32-bit, from pixels given as 0xAABBGGRR, row after row; those that are missing are zero.
inline TPngImagePtr PictureOf(int width, int height, const std::vector<std::uint32_t>& pixels = {}) {
    auto picture = std::make_shared<TPngImage>();
    picture->InitBlank(TPngColorType::Rgba, 8, width, height, {.Alpha32 = true});
    // A list longer than width * height would run past the last row.
    for (int i = 0; i < std::ssize(pixels); ++i)
        picture->Scanline32(i / width)[i % width] = ColorToPixel(pixels[i]);
    return picture;
}

using TColors = std::vector<std::uint32_t>;

// Goes row by row from the top, in the order that PictureOf takes.
inline TColors ColorsOf(const TPngImage& picture) {
    TColors colors;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            colors.push_back(picture.GetPixel(x, y));
    }
    return colors;
}

} // namespace vexo::png_aids
