#include "skin/controls/image_button.h"

#include "ui/property.h"

namespace vexo {
namespace {

using T = TRdImageButton;
using enum TAlignment;
using enum TVerticalAlignment;

// clang-format off
void AddFace(TProperties<T>& properties) {
    properties
        .Object(L"ImageNormal", &T::ImageNormal)
        .Object(L"ImageDown", &T::ImageDown)
        .Object(L"ImageOver", &T::ImageOver)
        .Object(L"ImageDisabled", &T::ImageDisabled)
        .Object(L"ImageSelected", &T::ImageSelected)
        .Object(L"ExpandImage", &T::ExpandImage)
        .Object(L"ImageRange", &T::ImageRange)
        .Object(L"ImageOption", &T::ImageOption)
        .Add(L"Expand", &T::Expand, &T::SetExpand)
        .Add(L"HoverEffect", &T::HoverEffect, &T::SetHoverEffect)
        .Add(L"AutoSize", &T::AutoSize, &T::SetAutoSize)
        .Add(L"AutoShowHint", &T::AutoShowHint, &T::SetAutoShowHint)
        .Event(L"OnMouseExit", &T::OnMouseLeave).NotStored()
        .Event(L"OnShowHint", &T::OnShowHint)
        .Event(L"OnPaintImage", &T::OnPaintImage)
        .Event(L"OnPaintEnd", &T::OnPaintEnd);
}

void AddCaption(TProperties<T>& properties) {
    properties
        .Add(L"Caption", &T::Caption, &T::SetCaption)
        .Add(L"AutoSizeByText", &T::AutoSizeByText, &T::SetAutoSizeByText)
        .Add(L"ButtonCaptionAlignment", &T::ButtonCaptionAlignment, &T::SetButtonCaptionAlignment).Default(taCenter)
        .Add(L"TextAlignY", &T::TextAlignY, &T::SetTextAlignY).Default(taVerticalCenter)
        .Add(L"TextOffset", &T::TextOffset, &T::SetTextOffset).Default(20)
        .Add(L"TextTopOffset", &T::TextTopOffset, &T::SetTextTopOffset)
        .Add(L"TextLeftMargin", &T::TextLeftMargin, &T::SetTextLeftMargin)
        .Add(L"TextTopMargin", &T::TextTopMargin, &T::SetTextTopMargin)
        .Add(L"TextRightMargin", &T::TextRightMargin, &T::SetTextRightMargin)
        .Add(L"TextBottomMargin", &T::TextBottomMargin, &T::SetTextBottomMargin)
        .Add(L"WordWrap", &T::WordWrap, &T::SetWordWrap)
        .Add(L"TextWarpAlign", &T::TextWarpAlign, &T::SetTextWarpAlign)
        .Add(L"TextMaxLine", &T::TextMaxLine, &T::SetTextMaxLine)
        .Add(L"EllipsisByHeight", &T::EllipsisByHeight, &T::SetEllipsisByHeight).Default(true)
        .Add(L"ShowAccelChar", &T::ShowAccelChar, &T::SetShowAccelChar)
        .ReadOnly(L"FoundTextEllipsis", &T::FoundTextEllipsis)
        .ReadOnly(L"FoundTextWordBreak", &T::FoundTextWordBreak)
        .ReadOnly(L"FoundTextDrawLine", &T::FoundTextDrawLine)
        .Add(L"FontAntialiased", [](const T& button) { return button.Font().Antialiased(); },
             [](T& button, bool value) { button.Font().SetAntialiased(value); }).NotStored()
        .Add(L"FontHoverColor", &T::FontHoverColor, &T::SetFontHoverColor).Default(clDefault)
        .Add(L"FontDownColor", &T::FontDownColor, &T::SetFontDownColor).Default(clDefault)
        .Add(L"FontSelectedColor", &T::FontSelectedColor, &T::SetFontSelectedColor).Default(clDefault)
        .Add(L"FontCheckedColor", &T::FontCheckedColor, &T::SetFontCheckedColor).Default(clDefault)
        .Add(L"FontDisabledColor", &T::FontDisabledColor, &T::SetFontDisabledColor).Default(cl3DDkShadow)
        .Add(L"SubCaption", &T::SubCaption, &T::SetSubCaption)
        .Add(L"SubCaptionData", &T::SubCaptionData, &T::SetSubCaptionData)
        .Add(L"SubCaptionOffset", &T::SubCaptionOffset, &T::SetSubCaptionOffset).Default(50)
        .Object(L"SubCaptionFont", &T::SubCaptionFont).NotStored()
        .Object(L"SubCaptionDataFont", &T::SubCaptionDataFont).NotStored()
        .Event(L"OnCaptionChanged", &T::OnCaptionChanged);
}

void AddIcon(TProperties<T>& properties) {
    properties
        .Object(L"UpNormalIcon", &T::UpNormalIcon)
        .Object(L"UpDownIcon", &T::UpDownIcon)
        .Object(L"UpHoverIcon", &T::UpHoverIcon)
        .Object(L"UpDisableIcon", &T::UpDisableIcon)
        .Object(L"UpSelectedIcon", &T::UpSelectedIcon)
        .Object(L"DnNormalIcon", &T::DnNormalIcon)
        .Object(L"DnDownIcon", &T::DnDownIcon)
        .Object(L"DnHoverIcon", &T::DnHoverIcon)
        .Object(L"DnDisableIcon", &T::DnDisableIcon)
        .Object(L"DnSelectedIcon", &T::DnSelectedIcon)
        .Add(L"IconVisible", &T::IconVisible, &T::SetIconVisible).Default(true)
        .Add(L"IconAlign", &T::IconAlign, &T::SetIconAlign).Default(taRightJustify)
        .Add(L"IconAlignY", &T::IconAlignY, &T::SetIconAlignY).Default(taVerticalCenter)
        .Add(L"IconOffset", &T::IconOffset, &T::SetIconOffset).Default(10)
        .Add(L"IconOffsetY", &T::IconOffsetY, &T::SetIconOffsetY)
        .Add(L"IconAlignByText", &T::IconAlignByText, &T::SetIconAlignByText)
        .Add(L"IconAlignYByText", &T::IconAlignYByText, &T::SetIconAlignYByText)
        .Add(L"IconFullClick", &T::IconFullClick)
        .Add(L"IconLockBySelected", &T::IconLockBySelected).Default(true)
        .Add(L"IconCursor", &T::IconCursor)
        .Add(L"IconHint", &T::IconHint)
        .Event(L"IconOnClick", &T::IconOnClick);
}

void AddCheckBox(TProperties<T>& properties) {
    properties
        .Add(L"Checked", &T::Checked, &T::SetChecked)
        .Add(L"CheckState", &T::CheckState, &T::SetCheckState)
            .StoredIf([](const T& button) { return button.CheckState() == TCheckBoxState::cbGrayed; })
        .Object(L"CheckBoxNormalImage", &T::CheckBoxNormalImage)
        .Object(L"CheckBoxUnCheckedHoverImage", &T::CheckBoxUnCheckedHoverImage)
        .Object(L"CheckBoxGrayedImage", &T::CheckBoxGrayedImage)
        .Object(L"CheckBoxCheckedImage", &T::CheckBoxCheckedImage)
        .Object(L"CheckBoxCheckedHoverImage", &T::CheckBoxCheckedHoverImage)
        .Object(L"CheckBoxCheckedGrayedImage", &T::CheckBoxCheckedGrayedImage)
        .Object(L"CheckBoxHalfCheckedImage", &T::CheckBoxHalfCheckedImage)
        .Object(L"CheckBoxHalfCheckedHoverImage", &T::CheckBoxHalfCheckedHoverImage)
        .Object(L"CheckBoxHalfCheckedGrayedImage", &T::CheckBoxHalfCheckedGrayedImage)
        .Add(L"ShowCheckBox", &T::ShowCheckBox, &T::SetShowCheckBox)
        .Add(L"CheckBoxAlignX", &T::CheckBoxAlignX, &T::SetCheckBoxAlignX)
        .Add(L"CheckBoxAlignY", &T::CheckBoxAlignY, &T::SetCheckBoxAlignY).Default(taVerticalCenter)
        .Add(L"CheckBoxOffset", &T::CheckBoxOffset, &T::SetCheckBoxOffset).Default(10)
        .Add(L"CheckBoxOffsetY", &T::CheckBoxOffsetY, &T::SetCheckBoxOffsetY)
        .Add(L"CheckBoxAlignXByText", &T::CheckBoxAlignXByText, &T::SetCheckBoxAlignXByText)
        .Add(L"CheckBoxAlignYByFont", &T::CheckBoxAlignYByFont, &T::SetCheckBoxAlignYByFont)
        .Add(L"CheckBoxAlignYByFontLine", &T::CheckBoxAlignYByFontLine, &T::SetCheckBoxAlignYByFontLine).Default(TTextLayout::tlBottom)
        .Add(L"CheckBoxFullClick", &T::CheckBoxFullClick).Default(true)
        .Add(L"CheckBoxCursor", &T::CheckBoxCursor)
        .Add(L"CheckBoxHint", &T::CheckBoxHint)
        .Event(L"CheckBoxBeforeClick", &T::CheckBoxBeforeClick)
        .Event(L"CheckBoxOnClick", &T::CheckBoxOnClick)
        .Event(L"OnCheckedChanged", &T::OnCheckedChanged);
}
// clang-format on

} // namespace

const TPropertyTable& TRdImageButton::Properties() const {
    static const TPropertyTable table = [this]() -> TPropertyTable {
        TProperties<T> properties(L"TRdImageButton", TRdGraphicControl::Properties());
        AddFace(properties);
        AddCaption(properties);
        AddIcon(properties);
        AddCheckBox(properties);
        return properties;
    }();
    return table;
}

} // namespace vexo
