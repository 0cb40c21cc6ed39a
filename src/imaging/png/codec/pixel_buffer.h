#pragma once

#include "base/bytes.h"
#include "imaging/pixel.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace vexo {

struct TPixelLayout {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 32; // 1, 4 or 8 for indexes into a colour table; 24 or 32 for colours; 0 for alpha alone.
    bool HasAlphaPlane = false;

    bool operator==(const TPixelLayout&) const = default;

    int RowStride() const { return static_cast<int>((std::int64_t{Width} * BitsPerPixel + 31) / 32 * 4); }
};

// A picture may have as many pixels as an 8K screen. Sizes come from the network, and below this limit no product of
// them overflows.
bool IsAllowedPictureSize(int width, int height);
// Throws EPNGInvalidNewSize for a negative size, and EPNGOutMemory for one that is not allowed.
void CheckPictureSize(int width, int height);

// Decoded pixels: top-down rows in the layout of a device-independent bitmap and, beside them, perhaps a plane of one
// alpha byte a pixel. Rows and columns passed in must exist.
class TPixelBuffer {
public:
    TPixelBuffer() = default;
    // All zero. With `bits`, the rows are those of a DIB section, which must outlive the buffer.
    explicit TPixelBuffer(const TPixelLayout& layout, std::uint8_t* bits = nullptr);

    // No pixels, but in the same format.
    static TPixelBuffer None(const TPixelLayout& like) {
        return TPixelBuffer({0, 0, like.BitsPerPixel, like.HasAlphaPlane});
    }

    TPixelBuffer(TPixelBuffer&& other) noexcept;
    TPixelBuffer& operator=(TPixelBuffer&& other) noexcept;
    // The copy owns its rows.
    TPixelBuffer Clone() const;

    bool operator==(const TPixelBuffer& other) const;

    const TPixelLayout& Layout() const { return FLayout; }
    int Width() const { return FLayout.Width; }
    int Height() const { return FLayout.Height; }
    int BitsPerPixel() const { return FLayout.BitsPerPixel; }
    bool HasAlphaPlane() const { return FLayout.HasAlphaPlane; }
    bool Empty() const { return FBits.empty(); }

    std::span<std::uint8_t> Bits() { return FBits; }
    TByteView Bits() const { return FBits; }
    std::span<std::uint8_t> AlphaPlane() { return FAlpha; }
    TByteView AlphaPlane() const { return FAlpha; }

    std::span<std::uint8_t> Row(int y) { return RowOf(Bits(), y, FLayout.RowStride()); }
    TByteView Row(int y) const { return RowOf(Bits(), y, FLayout.RowStride()); }
    std::span<std::uint8_t> AlphaRow(int y) { return RowOf(AlphaPlane(), y, Width()); }
    TByteView AlphaRow(int y) const { return RowOf(AlphaPlane(), y, Width()); }

    // For 32 bits a pixel only.
    std::span<TBgra> Row32(int y) {
        return {reinterpret_cast<TBgra*>(Row(y).data()), static_cast<std::size_t>(Width())};
    }
    std::span<const TBgra> Row32(int y) const {
        return {reinterpret_cast<const TBgra*>(Row(y).data()), static_cast<std::size_t>(Width())};
    }

    void Clear();
    // Fills the fourth bytes of 32-bit pixels; else the alpha plane, which is made when missing.
    void FillAlpha(std::uint8_t alpha);
    // Merges 24-bit rows that the buffer owns and their alpha into 32-bit rows, in place.
    void WidenTo32();

private:
    template <typename TByte>
    static std::span<TByte> RowOf(std::span<TByte> rows, int y, int stride) {
        return rows.subspan(static_cast<std::size_t>(y * stride), static_cast<std::size_t>(stride));
    }

    TPixelLayout FLayout;
    TBytes FOwnBits;
    std::span<std::uint8_t> FBits;
    TBytes FAlpha;
};

// Cells of 1, 2, 4 or 8 bits, packed from the high end of each byte.
inline std::uint8_t CellAt(TByteView row, int x, int bits) {
    const int offset = x * bits;
    return static_cast<std::uint8_t>(row[offset / 8] >> (8 - bits - offset % 8) & ((1 << bits) - 1));
}

inline void SetCell(std::span<std::uint8_t> row, int x, int bits, std::uint8_t value) {
    const int offset = x * bits;
    const int shift = 8 - bits - offset % 8;
    const int mask = ((1 << bits) - 1) << shift;
    row[offset / 8] = static_cast<std::uint8_t>((row[offset / 8] & ~mask) | (value << shift & mask));
}

} // namespace vexo
