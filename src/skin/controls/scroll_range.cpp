#include "skin/controls/scroll_range.h"

#include <algorithm>
#include <cmath>

namespace vexo {
namespace {

// Halves go to the even neighbour.
std::int64_t Share(std::int64_t amount, std::int64_t part, std::int64_t whole) {
    return whole <= 0 ? 0 : std::llrint(static_cast<double>(amount * part) / static_cast<double>(whole));
}

int AtLeast(int least, std::int64_t step) {
    return static_cast<int>(std::max<std::int64_t>(step, least));
}

} // namespace

TScrollRange TScrollRange::Normalized() const {
    TScrollRange range{Min, std::max(Max, Min), std::max(PageSize, 0)};
    range.Position = range.Clamp(Position);
    return range;
}

std::int64_t TScrollRange::Travel() const {
    return std::max<std::int64_t>(Span() - std::max(PageSize, 1) + 1, 0);
}

int TScrollRange::Clamp(std::int64_t position) const {
    return static_cast<int>(std::clamp<std::int64_t>(position, Min, Min + Travel()));
}

int TScrollRange::SmallStep() const {
    return AtLeast(1, PageSize > 0 ? std::int64_t{PageSize} * 9 / 100 : Span() / 30);
}

int TScrollRange::LargeStep() const {
    return PageSize > 0 ? AtLeast(4, std::int64_t{PageSize} * 9 / 10) : AtLeast(1, Span() / 10);
}

int TScrollRange::ThumbLength(int track, int shortest) const {
    return CanScroll() ? AtLeast(shortest, Share(track, PageSize, Span() + 1)) : 0;
}

int TScrollRange::ThumbOffset(int room) const {
    return static_cast<int>(Share(room, std::int64_t{Clamp(Position)} - Min, Travel()));
}

int TScrollRange::PositionAt(int offset, int room) const {
    return Clamp(Min + Share(Travel(), offset, room));
}

} // namespace vexo
