#pragma once

#include "base/win32.h"
#include "ui/value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

inline constexpr std::uint32_t kSystemColorBase = 0xFF000000;

// 0x00BBGGRR, or kSystemColorBase plus the index of a system colour. It converts to a COLORREF by itself; the way back
// is TColor{number}.
enum TColor : std::uint32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    clMoneyGreen = 0xC0DCC0,
    clSkyBlue = 0xF0CAA6,
    clCream = 0xF0FBFF,
    clMedGray = 0xA4A0A0,

    clNone = 0x1FFFFFFF,
    clDefault = 0x20000000,

    clActiveBorder = kSystemColorBase | COLOR_ACTIVEBORDER,
    clActiveCaption = kSystemColorBase | COLOR_ACTIVECAPTION,
    clAppWorkSpace = kSystemColorBase | COLOR_APPWORKSPACE,
    clBackground = kSystemColorBase | COLOR_BACKGROUND,
    clBtnFace = kSystemColorBase | COLOR_BTNFACE,
    clBtnHighlight = kSystemColorBase | COLOR_BTNHIGHLIGHT,
    clBtnShadow = kSystemColorBase | COLOR_BTNSHADOW,
    clBtnText = kSystemColorBase | COLOR_BTNTEXT,
    clCaptionText = kSystemColorBase | COLOR_CAPTIONTEXT,
    clGradientActiveCaption = kSystemColorBase | COLOR_GRADIENTACTIVECAPTION,
    clGradientInactiveCaption = kSystemColorBase | COLOR_GRADIENTINACTIVECAPTION,
    clGrayText = kSystemColorBase | COLOR_GRAYTEXT,
    clHighlight = kSystemColorBase | COLOR_HIGHLIGHT,
    clHighlightText = kSystemColorBase | COLOR_HIGHLIGHTTEXT,
    clHotLight = kSystemColorBase | COLOR_HOTLIGHT,
    clInactiveBorder = kSystemColorBase | COLOR_INACTIVEBORDER,
    clInactiveCaption = kSystemColorBase | COLOR_INACTIVECAPTION,
    clInactiveCaptionText = kSystemColorBase | COLOR_INACTIVECAPTIONTEXT,
    clInfoBk = kSystemColorBase | COLOR_INFOBK,
    clInfoText = kSystemColorBase | COLOR_INFOTEXT,
    clMenu = kSystemColorBase | COLOR_MENU,
    clMenuBar = kSystemColorBase | COLOR_MENUBAR,
    clMenuHighlight = kSystemColorBase | COLOR_MENUHILIGHT,
    clMenuText = kSystemColorBase | COLOR_MENUTEXT,
    clScrollBar = kSystemColorBase | COLOR_SCROLLBAR,
    cl3DDkShadow = kSystemColorBase | COLOR_3DDKSHADOW,
    cl3DLight = kSystemColorBase | COLOR_3DLIGHT,
    clWindow = kSystemColorBase | COLOR_WINDOW,
    clWindowFrame = kSystemColorBase | COLOR_WINDOWFRAME,
    clWindowText = kSystemColorBase | COLOR_WINDOWTEXT,
};

constexpr TColor ToColor(COLORREF value) {
    return static_cast<TColor>(value);
}

constexpr TColor RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return ToColor(RGB(red, green, blue));
}

// Red, green and blue alone, without the high byte.
constexpr COLORREF RgbOf(COLORREF color) {
    return color & clWhite;
}

constexpr COLORREF InvertedRgb(COLORREF color) {
    return RgbOf(~color);
}

struct TColorIdent {
    std::wstring_view Name;
    TColor Color;
};

// The constants above by name.
std::span<const TColorIdent> StandardColors();

using TColorNameProc = std::function<void(std::wstring_view name)>;

// Every conversion of a colour goes through these four, and each may be detoured.
COLORREF ColorToRGB(TColor color);
std::optional<std::wstring> ColorToIdent(TColor color);
std::optional<TColor> IdentToColor(std::wstring_view ident);
void GetColorValues(const TColorNameProc& proc);

// The colour's name, or else "$" and eight hexadecimal digits.
std::wstring ColorToString(TColor color);
// Takes a name or a number.
std::optional<TColor> StringToColor(std::wstring_view text);

template <>
struct TValueTraits<TColor> {
    static constexpr TPropertyKind kKind = TPropertyKind::Integer;
    static TValue ToValue(TColor color);
    static TColor FromValue(const TValue& value);
};

} // namespace vexo
