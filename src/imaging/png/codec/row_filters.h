#pragma once

// The five filters that make a row of a PNG picture easier to compress.

#include "base/bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace vexo {

enum class TRowFilter : std::uint8_t { None, Sub, Up, Average, Paeth };

// `above` is the unfiltered row before, and as long as `row`. An unknown filter counts as None.
void UnfilterRow(TRowFilter filter, std::span<std::uint8_t> row, TByteView above, std::size_t bytesPerPixel);

// The filter's number and then the row, through whichever filter of the set leaves the most repeated bytes.
TBytes FilterRow(std::uint8_t filterSet, TByteView row, TByteView above, std::size_t bytesPerPixel);

} // namespace vexo
