/*
 * Applies and undoes PNG's row filters, which replace each byte by its difference from a
 * prediction. Both directions share one prediction function, and the arithmetic wraps at 8 bits,
 * so undoing a filter gives back the exact bytes. Predictions rest on unfiltered bytes, hence rows
 * must be unfiltered from the top down, each with the finished row above it. When several filters
 * are allowed, each is tried on the whole row and the results are compared.
 */
#include "imaging/png/codec/row_filters.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

namespace vexo {
namespace {

using enum TRowFilter;

constexpr unsigned kAllFilters = 0b11111;

// With the estimate left + up - upLeft, these are its distances from the three neighbours. For
// left 10, up 20 and upLeft 12 they are 8, 2 and 6, so up wins. On a tie left goes before up, and
// up before upLeft; decoders must agree on this order.
int PaethPredictor(int left, int up, int upLeft) {
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    const int nearer = toUp < toLeft ? up : left;
    return toUpLeft < std::min(toLeft, toUp) ? upLeft : nearer;
}

// What the filter expects byte `i` to be, going by the unfiltered bytes before and above it.
inline int Prediction(TRowFilter filter, TByteView row, TByteView above, std::size_t i, std::size_t bytesPerPixel) {
    const bool hasLeft = i >= bytesPerPixel;
    // The first pixel has no left neighbour and counts it as 0. Working in int keeps the sum for
    // Average from wrapping: 200 and 100 give 150.
    const int left = hasLeft ? row[i - bytesPerPixel] : 0;
    switch (filter) {
    case Sub: return left;
    case Up: return above[i];
    case Average: return (left + above[i]) / 2;
    case Paeth: return PaethPredictor(left, above[i], hasLeft ? above[i - bytesPerPixel] : 0);
    default: return 0;
    }
}

template <TRowFilter kFilter>
void Unfilter(std::span<std::uint8_t> row, TByteView above, std::size_t bytesPerPixel) {
    // Must run from left to right, since the prediction reads bytes of this row that have just
    // been restored.
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + Prediction(kFilter, row, above, i, bytesPerPixel));
}

TBytes Filtered(TRowFilter filter, TByteView row, TByteView above, std::size_t bytesPerPixel) {
    TBytes result(1 + row.size(), static_cast<std::uint8_t>(filter));
    for (std::size_t i = 0; i < row.size(); ++i)
        result[1 + i] = static_cast<std::uint8_t>(row[i] - Prediction(filter, row, above, i, bytesPerPixel));
    return result;
}

int CountRepeats(TByteView bytes) {
    int repeats = 0;
    // A byte counts when it equals either of the two before it: 5 5 7 5 scores 1, for the last 5.
    for (std::size_t i = 2; i < bytes.size(); ++i)
        repeats += bytes[i] == bytes[i - 1] || bytes[i] == bytes[i - 2] ? 1 : 0;
    return repeats;
}

} // namespace

void UnfilterRow(TRowFilter filter, std::span<std::uint8_t> row, TByteView above, std::size_t bytesPerPixel) {
    switch (filter) {
    case Sub: return Unfilter<Sub>(row, above, bytesPerPixel);
    case Up: return Unfilter<Up>(row, above, bytesPerPixel);
    case Average: return Unfilter<Average>(row, above, bytesPerPixel);
    case Paeth: return Unfilter<Paeth>(row, above, bytesPerPixel);
    default: return;
    }
}

TBytes FilterRow(std::uint8_t filterSet, TByteView row, TByteView above, std::size_t bytesPerPixel) {
    const unsigned allowed = filterSet & kAllFilters;
    // A set with one filter needs no trial: 0b00100 has two trailing zeros and selects Up.
    if (std::has_single_bit(allowed))
        return Filtered(static_cast<TRowFilter>(std::countr_zero(allowed)), row, above, bytesPerPixel);

    // Stays the result when the set is empty or no candidate has a repeat, even if None is not in
    // the set.
    TBytes best = Filtered(None, row, above, bytesPerPixel);
    int mostRepeats = 0;
    for (const TRowFilter filter : {None, Sub, Up, Average, Paeth}) {
        if ((allowed >> static_cast<int>(filter) & 1) == 0)
            continue;
        TBytes candidate = Filtered(filter, row, above, bytesPerPixel);
        // The filter number in front is not counted. Only a higher score replaces the best, so a
        // tie goes to the lower-numbered filter.
        if (const int repeats = CountRepeats(TByteView(candidate).subspan(1)); repeats > mostRepeats) {
            mostRepeats = repeats;
            best = std::move(candidate);
        }
    }
    return best;
}

} // namespace vexo
