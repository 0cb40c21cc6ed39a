#include "ui/graphics/color.h"

#include "base/numbers.h"
#include "base/text.h"
#include "ui/graphics/patchable.h"

#include <limits>

namespace vexo {
namespace {

constexpr TColorIdent kStandardColors[] = {
    {L"clBlack", clBlack},
    {L"clMaroon", clMaroon},
    {L"clGreen", clGreen},
    {L"clOlive", clOlive},
    {L"clNavy", clNavy},
    {L"clPurple", clPurple},
    {L"clTeal", clTeal},
    {L"clGray", clGray},
    {L"clSilver", clSilver},
    {L"clRed", clRed},
    {L"clLime", clLime},
    {L"clYellow", clYellow},
    {L"clBlue", clBlue},
    {L"clFuchsia", clFuchsia},
    {L"clAqua", clAqua},
    {L"clWhite", clWhite},
    {L"clMoneyGreen", clMoneyGreen},
    {L"clSkyBlue", clSkyBlue},
    {L"clCream", clCream},
    {L"clMedGray", clMedGray},
    {L"clActiveBorder", clActiveBorder},
    {L"clActiveCaption", clActiveCaption},
    {L"clAppWorkSpace", clAppWorkSpace},
    {L"clBackground", clBackground},
    {L"clBtnFace", clBtnFace},
    {L"clBtnHighlight", clBtnHighlight},
    {L"clBtnShadow", clBtnShadow},
    {L"clBtnText", clBtnText},
    {L"clCaptionText", clCaptionText},
    {L"clDefault", clDefault},
    {L"clGradientActiveCaption", clGradientActiveCaption},
    {L"clGradientInactiveCaption", clGradientInactiveCaption},
    {L"clGrayText", clGrayText},
    {L"clHighlight", clHighlight},
    {L"clHighlightText", clHighlightText},
    {L"clHotLight", clHotLight},
    {L"clInactiveBorder", clInactiveBorder},
    {L"clInactiveCaption", clInactiveCaption},
    {L"clInactiveCaptionText", clInactiveCaptionText},
    {L"clInfoBk", clInfoBk},
    {L"clInfoText", clInfoText},
    {L"clMenu", clMenu},
    {L"clMenuBar", clMenuBar},
    {L"clMenuHighlight", clMenuHighlight},
    {L"clMenuText", clMenuText},
    {L"clNone", clNone},
    {L"clScrollBar", clScrollBar},
    {L"cl3DDkShadow", cl3DDkShadow},
    {L"cl3DLight", cl3DLight},
    {L"clWindow", clWindow},
    {L"clWindowFrame", clWindowFrame},
    {L"clWindowText", clWindowText},
};

} // namespace

std::span<const TColorIdent> StandardColors() {
    return kStandardColors;
}

VEXO_PATCHABLE COLORREF ColorToRGB(TColor color) {
    return color >= kSystemColorBase ? GetSysColor(LOBYTE(color)) : COLORREF{color};
}

VEXO_PATCHABLE std::optional<std::wstring> ColorToIdent(TColor color) {
    for (const TColorIdent& standard : kStandardColors) {
        if (standard.Color == color)
            return std::wstring(standard.Name);
    }
    return std::nullopt;
}

VEXO_PATCHABLE std::optional<TColor> IdentToColor(std::wstring_view ident) {
    for (const TColorIdent& standard : kStandardColors) {
        if (SameText(standard.Name, ident))
            return standard.Color;
    }
    return std::nullopt;
}

VEXO_PATCHABLE void GetColorValues(const TColorNameProc& proc) {
    for (const TColorIdent& standard : kStandardColors)
        proc(standard.Name);
}

std::wstring ColorToString(TColor color) {
    return ColorToIdent(color).value_or(L"$" + IntToHex(color, 8));
}

std::optional<TColor> StringToColor(std::wstring_view text) {
    if (const auto number = ParseInt(text))
        return ToColor(*number);
    return IdentToColor(text);
}

TValue TValueTraits<TColor>::ToValue(TColor color) {
    const auto ident = ColorToIdent(color);
    return ident ? TValue::Ident(*ident) : TValue::Integer(static_cast<std::int32_t>(color));
}

TColor TValueTraits<TColor>::FromValue(const TValue& value) {
    if (value.Kind() == TValueKind::Ident) {
        if (const auto color = IdentToColor(value.AsIdent()))
            return *color;
        ThrowInvalidValue();
    }
    // The same 32 bits may be written with a sign or without.
    const std::int64_t number = value.AsInteger();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::uint32_t>::max())
        ThrowInvalidValue();
    return ToColor(static_cast<COLORREF>(number));
}

} // namespace vexo
