#pragma once

// Between the samples of one row in a file and decoded pixels. Of a 16-bit sample only the high byte is kept.

#include "base/bytes.h"
#include "imaging/png/codec/pixel_buffer.h"
#include "imaging/png/codec/png_colors.h"
#include "imaging/png/codec/png_header.h"

#include <cstdint>
#include <span>

namespace vexo {

// The pixels that a row of the file holds: all those of picture row Y or, when interlaced, every Step-th from X on.
struct TFileRow {
    int X = 0;
    int Y = 0;
    int Step = 1;
    int Count = 0;
};

// `pixels` must have the header's stored layout.
void StoreRow(TByteView samples, const TFileRow& place, const TPngHeader& header, const TPngGamma& gamma,
              TPixelBuffer& pixels);

// `samples` must be all zero. RGBA pixels may also be 32-bit.
void FetchRow(std::span<std::uint8_t> samples, const TFileRow& place, const TPngHeader& header, const TPngGamma& gamma,
              const TPixelBuffer& pixels);

} // namespace vexo
