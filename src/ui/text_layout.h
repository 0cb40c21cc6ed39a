#pragma once

// How a text sits in its rectangle, and the DrawText flags for it.

#include "base/win32.h"

#include <string_view>

namespace vexo {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TEllipsisPosition { epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis };
enum class TBiDiMode { bdLeftToRight, bdRightToLeft };

constexpr std::wstring_view EnumNames(TAlignment) {
    return L"taLeftJustify taRightJustify taCenter";
}

constexpr std::wstring_view EnumNames(TVerticalAlignment) {
    return L"taAlignTop taAlignBottom taVerticalCenter";
}

constexpr std::wstring_view EnumNames(TTextLayout) {
    return L"tlTop tlCenter tlBottom";
}

constexpr std::wstring_view EnumNames(TEllipsisPosition) {
    return L"epNone epPathEllipsis epEndEllipsis epWordEllipsis";
}

constexpr std::wstring_view EnumNames(TBiDiMode) {
    return L"bdLeftToRight bdRightToLeft";
}

constexpr UINT AlignmentFlag(TAlignment alignment) {
    if (alignment == TAlignment::taCenter)
        return DT_CENTER;
    return alignment == TAlignment::taRightJustify ? DT_RIGHT : DT_LEFT;
}

// Left and right change places for right-to-left text.
constexpr TAlignment Mirrored(TAlignment alignment, TBiDiMode mode) {
    if (mode == TBiDiMode::bdLeftToRight || alignment == TAlignment::taCenter)
        return alignment;
    return alignment == TAlignment::taLeftJustify ? TAlignment::taRightJustify : TAlignment::taLeftJustify;
}

constexpr UINT DrawTextBiDiFlags(UINT flags, TBiDiMode mode) {
    if (mode == TBiDiMode::bdLeftToRight)
        return flags;
    return ((flags & DT_CENTER) != 0 ? flags : flags ^ DT_RIGHT) | DT_RTLREADING;
}

} // namespace vexo
