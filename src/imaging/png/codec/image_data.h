#pragma once

// Between a run of IDAT chunks and pixels.

#include "base/bytes.h"
#include "imaging/png/codec/pixel_buffer.h"
#include "imaging/png/codec/png_colors.h"
#include "imaging/png/codec/png_header.h"

#include <algorithm>
#include <cstdint>

namespace vexo {

// How a picture is written.
class TPngEncoding {
public:
    static constexpr int kMinIdatSize = 65535;

    int MaxIdatSize() const { return FMaxIdatSize; }
    void SetMaxIdatSize(int size) { FMaxIdatSize = std::max(size, kMinIdatSize); }

    std::uint8_t FilterSet = 0b10; // Bit n allows row filter n.
    int CompressionLevel = 1;
    TPngInterlace InterlaceMethod = TPngInterlace::None;

private:
    int FMaxIdatSize = kMinIdatSize;
};

TPixelLayout StoredLayout(const TPngHeader& header);

// Damaged data give a picture of zeros, and data that end early leave the remaining rows zero.
TPixelBuffer DecodeImageData(TByteView chunks, const TPngHeader& header, const TPngGamma& gamma);

// The header decides on interlacing.
TBytes EncodeImageData(const TPixelBuffer& pixels, const TPngHeader& header, const TPngGamma& gamma,
                       const TPngEncoding& encoding);

} // namespace vexo
