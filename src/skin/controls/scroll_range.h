#pragma once

#include <cstdint>

namespace vexo {

// The arithmetic of a scroll bar. It holds for any limits that an int can take.
struct TScrollRange {
    int Min = 0;
    int Max = 100;
    // The part of the range that is in view; 0 for none.
    int PageSize = 0;
    int Position = 0;

    bool operator==(const TScrollRange&) const = default;

    // With Max not below Min, no negative page, and the position within reach.
    [[nodiscard]] TScrollRange Normalized() const;
    int Clamp(std::int64_t position) const;
    bool CanScroll() const { return Span() >= PageSize; }

    // The steps of a bar that has not been given any.
    int SmallStep() const;
    int LargeStep() const;

    // In pixels. `room` is what the thumb leaves free of the track, and an offset counts from the track's start.
    int ThumbLength(int track, int shortest) const;
    int ThumbOffset(int room) const;
    int PositionAt(int offset, int room) const;

private:
    std::int64_t Span() const { return std::int64_t{Max} - Min; }
    // From the first position to the last.
    std::int64_t Travel() const;
};

} // namespace vexo
