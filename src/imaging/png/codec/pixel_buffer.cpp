/*
 * Manages the memory of a decoded picture, which is either its own or a bitmap's that the caller
 * supplies. One span covers the rows in both cases, and the other methods work through it, so
 * whatever moves or resizes the storage must set the span again. The layout says how to read the
 * rows and whether an alpha plane exists, and has to change along with them.
 */
#include "imaging/png/codec/pixel_buffer.h"

#include "base/format.h"
#include "imaging/png/codec/png_errors.h"

#include <algorithm>
#include <new>
#include <utility>

namespace vexo {
namespace {

// 33554432 pixels, or 8192 by 4096. At four bytes each they take 134217728 bytes, which fits an
// int.
constexpr std::int64_t kMaxPixels = 1 << 25;

[[noreturn]] void RaiseOutOfMemory(int width, int height) {
    // Capped so that the multiplication by 4 in the message cannot overflow.
    const std::int64_t pixels = std::min(std::int64_t{width} * height, INT64_MAX / 4);
    RaiseError<EPNGOutMemory>(Format(L"Out of memory, Size=%d, W=%d, H=%d", pixels * 4, width, height));
}

} // namespace

bool IsAllowedPictureSize(int width, int height) {
    // A zero side counts as 1, so the other side alone must still keep to the limit.
    return std::int64_t{std::max(width, 1)} * std::max(height, 1) <= kMaxPixels;
}

void CheckPictureSize(int width, int height) {
    if (width < 0 || height < 0)
        RaiseError<EPNGInvalidNewSize>(L"The new size provided for image resizing is invalid.");
    if (!IsAllowedPictureSize(width, height))
        RaiseOutOfMemory(width, height);
}

TPixelBuffer::TPixelBuffer(const TPixelLayout& layout, std::uint8_t* bits) : FLayout(layout) {
    // Comes first, because the int products below rely on the limit.
    CheckPictureSize(Width(), Height());
    const auto size = static_cast<std::size_t>(layout.RowStride() * Height());
    const auto pixels = static_cast<std::size_t>(Width() * Height());
    try {
        if (!bits) {
            // With room for WidenTo32.
            FOwnBits.reserve(BitsPerPixel() == 24 ? pixels * sizeof(TBgra) : size);
            // Stays within the reserved room. Five pixels of 24 bits fill a padded row of 16
            // bytes, and 20 are reserved for them.
            FOwnBits.resize(size);
        }
        if (HasAlphaPlane())
            FAlpha.resize(pixels);
    } catch (const std::bad_alloc&) {
        RaiseOutOfMemory(Width(), Height());
    }
    FBits = {bits ? bits : FOwnBits.data(), size};
}

TPixelBuffer::TPixelBuffer(TPixelBuffer&& other) noexcept {
    *this = std::move(other);
}

// The span is emptied too, or the source would still point at rows that it has given away.
TPixelBuffer& TPixelBuffer::operator=(TPixelBuffer&& other) noexcept {
    FLayout = std::exchange(other.FLayout, {});
    FOwnBits = std::exchange(other.FOwnBits, {});
    FBits = std::exchange(other.FBits, {});
    FAlpha = std::exchange(other.FAlpha, {});
    return *this;
}

TPixelBuffer TPixelBuffer::Clone() const {
    TPixelBuffer copy(FLayout);
    std::ranges::copy(FBits, copy.FBits.begin());
    std::ranges::copy(FAlpha, copy.FAlpha.begin());
    return copy;
}

// Compares whole rows, including their padding bytes.
bool TPixelBuffer::operator==(const TPixelBuffer& other) const {
    return FLayout == other.FLayout && std::ranges::equal(FBits, other.FBits) && FAlpha == other.FAlpha;
}

void TPixelBuffer::Clear() {
    std::ranges::fill(FBits, std::uint8_t{});
    std::ranges::fill(FAlpha, std::uint8_t{});
}

void TPixelBuffer::FillAlpha(std::uint8_t alpha) {
    if (BitsPerPixel() != 32) {
        FAlpha.assign(static_cast<std::size_t>(Width() * Height()), alpha);
        // The flag must follow the plane, since Clone sizes the copy's plane by it.
        FLayout.HasAlphaPlane = true;
        return;
    }
    for (int y = 0; y < Height(); ++y) {
        for (TBgra& pixel : Row32(y))
            pixel.Alpha = alpha;
    }
}

void TPixelBuffer::WidenTo32() {
    // Taken before the layout changes, as the old rows still lie at this distance.
    const int oldStride = FLayout.RowStride();
    FLayout = {Width(), Height(), 32};
    FOwnBits.resize(static_cast<std::size_t>(FLayout.RowStride() * Height()));
    FBits = FOwnBits;

    // From the end, so that no pixel is overwritten before it has been read.
    for (int y = Height() - 1; y >= 0; --y) {
        const TByteView from = RowOf(FBits, y, oldStride);
        const std::span<TBgra> to = Row32(y);
        for (int x = Width() - 1; x >= 0; --x)
            to[x] = TBgra{from[3 * x], from[3 * x + 1], from[3 * x + 2],
                          FAlpha.empty() ? kOpaque : FAlpha[y * Width() + x]};
    }
    // The alpha now lives in the pixels, and the new layout has no plane.
    FAlpha = TBytes();
}

} // namespace vexo
