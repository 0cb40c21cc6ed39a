#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

enum class TSuperStretchMode : std::uint8_t {
    sdmDefault, // The same as sdmStretch.
    sdmStretch,
    sdmFill,  // Edges and centre are tiled.
    sdmFrame, // The centre is left out.
};

constexpr std::wstring_view EnumNames(TSuperStretchMode /*mode*/) {
    return L"sdmDefault sdmStretch sdmFill sdmFrame";
}

// The four margins that cut a picture into nine pieces, in pixels of the picture. Free of Win32.
struct TNineGrid {
    // For `right` and `bottom` of SetMargins.
    static constexpr int kSameAsOpposite = -1000;
    static constexpr int kKeepBoth = -2000;

    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    TSuperStretchMode Mode = TSuperStretchMode::sdmDefault;

    bool operator==(const TNineGrid&) const = default;

    // Otherwise the picture is simply stretched.
    constexpr bool HasPieces() const {
        return Left != 0 || Top != 0 || Right != 0 || Bottom != 0 || Mode == TSuperStretchMode::sdmFill;
    }

    constexpr void SetMargins(int left, int top, int right, int bottom) {
        if (right != kKeepBoth) {
            Left = left;
            Right = right == kSameAsOpposite ? left : right;
        }
        if (bottom != kKeepBoth) {
            Top = top;
            Bottom = bottom == kSameAsOpposite ? top : bottom;
        }
    }
};

} // namespace vexo
