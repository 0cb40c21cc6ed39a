#include "installer/frames/combo_rec_frame.h"

#include "installer/frames/bullet_list.h"
#include "installer/frames/offer_styling.h"
#include "skin/controls/rd_image.h"
#include "ui/form_reader.h"
#include "ui/property.h"

#include <string>

namespace vexo {
namespace {

constexpr int kIconGap = 6;

// The icon and the title are centred together.
void ShowHeading(TRdImage& icon, TRdLabel& title, const TComboLan& texts, const TComboStyle& style) {
    icon.Picture().SetGraphic(texts.Icon.get());
    ApplyFont(title, style.TitleFont);
    title.SetCaption(texts.Title);
    MoveTo(icon, Centered(icon.Parent()->Width(), icon.Width() + kIconGap + title.Width()),
           style.TitlePos.Top + Centered(title.Height(), icon.Height()));
    MoveTo(title, icon.Left_Right() + kIconGap, style.TitlePos.Top);
}

void ShowProductCheck(TRdImageButton& check, const TComboStyle& style) {
    ApplyCheckBox(check, style.ProductCheckImages, style.ProductUncheckImages);
    check.ImageRange().SetGraphic(style.ProductCheckImages.Mask.get());
    check.SetTop(0);
    check.SetLeft_Invert(0);
}

void ShowLegalLine(TRdHtmLabel& line, const TRdPanel& panel, const TComboLan& texts, const TComboStyle& style) {
    ApplyFontWithLinks(line, style.LegalFont);
    ShowLinkedText(line, texts.Legal);
    FitToText(line, panel.Width());
    MoveTo(line, panel.Left_Right() - line.Width(), panel.Top_Bottom() + style.LegalPos.Top);
}

} // namespace

TFrame_ComboRec::TFrame_ComboRec(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers,
                                 TRdImageButton* closeButtonToImitate, std::size_t pageIndex)
    : TOfferPageFrame(owner, form, host, offers, pageIndex) {
    LoadForm(*this, L"combo_rec_frame");
    const TComboStyle& style = offers.Styles().Combo;
    ApplyPageStyle(*FPanel, style, closeButtonToImitate);
    ApplyFace(TagButton(), style.TagImages, style.TagGrid);
    if (Page() && Page()->Left && Page()->Right)
        ShowOffers(*Page()->Left, *Page()->Right, style);
}

const TPropertyTable& TFrame_ComboRec::Properties() const {
    using T = TFrame_ComboRec;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TFrame_ComboRec", TOfferPageFrame::Properties())
        .Field(L"pnl_Combo", &T::FPanel)
        .Field(L"btn_Check_L", &T::FLeftCheck)
        .Field(L"btn_Check_R", &T::FRightCheck)
        .Handler(L"btn_Check_LMouseDown", &T::ProductCheckMouseDown);
    // clang-format on
    return table;
}

void TFrame_ComboRec::ShowOffers(const TComboRec& left, const TComboRec& right, const TComboStyle& style) {
    ShowTag(*left.Texts, style.TagPos);
    ShowProduct(L"_L", *left.Texts, style, style.LeftPanelPos);
    ShowProduct(L"_R", *right.Texts, style, style.RightPanelPos);
    ShowChoice(*left.Texts, style);
    MoveTo(NextButton(), style.NextPos);
    Choose(left.YesFirst ? TChoice::Yes : TChoice::None);
}

void TFrame_ComboRec::ShowProduct(std::wstring_view side, const TComboLan& texts, const TComboStyle& style,
                                  const TPosJSON& place) {
    const auto named = [side](std::wstring name) { return name.append(side); };

    auto& panel = Control<TRdPanel>(named(L"pnl_Combo"));
    panel.SetBounds(place.Left, place.Top, place.Width, place.Height);
    ApplyFace(Control<TRdImageButton>(named(L"btn_ComboBG")), {.Normal = style.PanelImages.Normal}, style.PanelGrid);

    auto& image = Control<TRdImage>(named(L"img_Image"));
    image.Picture().SetGraphic(texts.Image.get());
    MoveTo(image, Centered(panel.Width(), image.Width()), style.ImagePos.Top);

    ShowHeading(Control<TRdImage>(named(L"img_Icon")), Control<TRdLabel>(named(L"rdlbl_Titel")), texts, style);
    AddBulletList(*this, panel, side, texts.Bullets, style, style.BulletFont, TBulletWrap::Never);
    ShowProductCheck(Control<TRdImageButton>(named(L"btn_Check")), style);
    ShowLegalLine(Control<TRdHtmLabel>(named(L"rdhtmlbl_EULA")), panel, texts, style);
}

void TFrame_ComboRec::ProductCheckMouseDown() {
    if (!HasCheckedProduct())
        Choose(TChoice::None);
}

void TFrame_ComboRec::Choose(TChoice choice) {
    TOfferPageFrame::Choose(choice);
    if (choice == TChoice::Yes && !HasCheckedProduct()) {
        FLeftCheck->SetChecked(true);
        FRightCheck->SetChecked(true);
    }
}

void TFrame_ComboRec::Pick(bool yes) {
    Page()->Left->Picked = yes && FLeftCheck->Checked();
    Page()->Right->Picked = yes && FRightCheck->Checked();
}

TFrame_ComboRec& CreateComboRecFrame(TForm& form, TWinControl& panel, TProductRecommend& offers,
                                     TRdImageButton* closeButtonToImitate, std::size_t pageIndex) {
    return form.Create<TFrame_ComboRec>(form, panel, offers, closeButtonToImitate, pageIndex);
}

} // namespace vexo
