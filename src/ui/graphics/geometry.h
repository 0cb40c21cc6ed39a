/*
 * Adds constructors, comparison and, for points and rectangles, some arithmetic to the Win32
 * structures without adding data. The constructors that take a Win32 structure are implicit, so
 * plain structures can be passed where these types are expected. The methods of a rectangle return
 * new values and leave the object as it was.
 */
#pragma once

#include "base/win32.h"

#include <algorithm>

namespace vexo {

// Points, sizes and rectangles in pixels. Each is its Win32 structure, so its address can go to any Win32 function.

struct TPoint : POINT {
    constexpr TPoint() : POINT{} {}
    constexpr TPoint(int left, int top) : POINT{left, top} {}
    constexpr TPoint(const POINT& point) : POINT(point) {}

    friend constexpr bool operator==(TPoint a, TPoint b) { return a.x == b.x && a.y == b.y; }
    friend constexpr TPoint operator+(TPoint a, TPoint b) { return TPoint(a.x + b.x, a.y + b.y); }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return TPoint(a.x - b.x, a.y - b.y); }
    friend constexpr TPoint operator-(TPoint a) { return TPoint(-a.x, -a.y); }
};

struct TSize : SIZE {
    constexpr TSize() : SIZE{} {}
    constexpr TSize(int width, int height) : SIZE{width, height} {}
    constexpr TSize(const SIZE& size) : SIZE(size) {}

    friend constexpr bool operator==(TSize a, TSize b) { return a.cx == b.cx && a.cy == b.cy; }
};

// The right and bottom edges lie just outside.
struct TRect : RECT {
    constexpr TRect() : RECT{} {}
    constexpr TRect(int x1, int y1, int x2, int y2) : RECT{x1, y1, x2, y2} {}
    constexpr TRect(const RECT& rect) : RECT(rect) {}
    constexpr TRect(TPoint corner, TSize size) : RECT{corner.x, corner.y, corner.x + size.cx, corner.y + size.cy} {}
    constexpr explicit TRect(TSize size) : TRect(TPoint(), size) {}
    static constexpr TRect FromBounds(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return TPoint(left, top); }
    constexpr TPoint BottomRight() const { return TPoint(right, bottom); }
    // Edges in the wrong order count as empty too, not only a width or height of zero.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(TPoint point) const {
        // With edges at 0 and 10, 9 is inside and 10 is not, so two rectangles that merely share
        // an edge never both contain a point.
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    [[nodiscard]] constexpr TRect Moved(int dx, int dy) const {
        return TRect(left + dx, top + dy, right + dx, bottom + dy);
    }
    [[nodiscard]] constexpr TRect Moved(TPoint offset) const { return Moved(offset.x, offset.y); }
    [[nodiscard]] constexpr TRect Inflated(int dx, int dy) const {
        // Both sides move, so the width grows by twice `dx`: 10 to 20 with a `dx` of 2 becomes 8
        // to 22. Negative values shrink, and may carry the edges past each other: 0 to 10 with -6
        // becomes 6 to 4.
        return TRect(left - dx, top - dy, right + dx, bottom + dy);
    }

    // With the edges in order, so that neither width nor height is negative.
    [[nodiscard]] constexpr TRect Normalized() const {
        return TRect(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
    }

    // All zero when the two do not overlap.
    [[nodiscard]] constexpr TRect Intersection(const TRect& other) const {
        const TRect common(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom));
        // Rectangles that only touch end up here as well: 0 to 10 and 10 to 20 have 10 to 10 in
        // common, which is empty.
        return common.IsEmpty() ? TRect() : common;
    }

    // An empty rectangle adds nothing.
    [[nodiscard]] constexpr TRect Union(const TRect& other) const {
        // Without this a zero rectangle would pull the result to the origin. When both are empty,
        // the result is `other`.
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        // The smallest rectangle around both, with any gap between them: 0 to 10 and 20 to 30 give
        // 0 to 30.
        return TRect(std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                     std::max(bottom, other.bottom));
    }

    friend constexpr bool operator==(const TRect& a, const TRect& b) {
        // Compares the edges, so two empty rectangles in different places are not equal.
        return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
    }
};

} // namespace vexo
