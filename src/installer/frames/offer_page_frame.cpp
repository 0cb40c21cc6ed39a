#include "installer/frames/offer_page_frame.h"

#include "installer/frames/offer_styling.h"
#include "ui/form_reader.h"
#include "ui/property.h"

#include <vector>

namespace vexo {
namespace {

constexpr int kOptionGap = 10;

} // namespace

TOfferPageFrame::TOfferPageFrame(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers,
                                 std::size_t pageIndex)
    : TOfferFrame(owner, form, host, offers), FPage(offers.GetInstallingRec(pageIndex)) {
    LoadForm(*this, L"offer_page_frame");
    FYes = {&Control<TRdImageButton>(L"btn_Check_Yes"), &Control<TRdHtmLabel>(L"rdhtmlbl_Yes")};
    FNo = {&Control<TRdImageButton>(L"btn_Check_No"), &Control<TRdHtmLabel>(L"rdhtmlbl_No")};
}

const TPropertyTable& TOfferPageFrame::Properties() const {
    using T = TOfferPageFrame;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TOfferPageFrame", TOfferFrame::Properties())
        .Field(L"btn_Recommendation", &T::FTag)
        .Field(L"btn_Next", &T::FNext)
        .Field(L"btn_Close", &T::FClose)
        .Handler(L"btn_Check_YesMouseUp", &T::ChooseYes)
        .Handler(L"btn_Check_NoMouseUp", &T::ChooseNo)
        .Handler(L"rdhtmlbl_YesClick", &T::YesLabelClick)
        .Handler(L"rdhtmlbl_NoMouseUp", &T::ChooseNo)
        .Handler(L"btn_NextClick", &T::NextClick)
        .Handler(L"btn_CloseClick", &T::CloseClick)
        .Handler(L"btn_MinClick", &T::MinClick);
    // clang-format on
    return table;
}

bool TOfferPageFrame::CanBeDeclined() const {
    return FTexts && IsInSight(*FNext) && (IsInSight(*FNo.Check) || IsInSight(*FNo.Label));
}

void TOfferPageFrame::ApplyPageStyle(TRdPanel& panel, const TPageStyle& style, TRdImageButton* closeButtonToImitate) {
    const TCommonStyle& common = Offers().Styles().Common;
    SetBounds(0, 0, common.InstallerWidth, common.InstallerHeight);
    panel.SetColor(StyleColor(style.BackgroundTop));
    panel.SetColorTo(StyleColor(style.BackgroundBottom));
    for (TControl* control : std::vector(Controls())) {
        if (control != &panel)
            control->SetParent(&panel);
    }

    ApplyFont(*FTag, style.TagFont);
    for (const TOption& option : {FYes, FNo}) {
        ApplyCheckBox(*option.Check, common.RadioImages, common.UnradioImages);
        ApplyFontWithLinks(*option.Label, style.ChoiceFont);
    }
    StyleNextButton(style.NextPos);
    if (closeButtonToImitate)
        Imitate(*closeButtonToImitate);
}

void TOfferPageFrame::StyleNextButton(const TPosJSON& size) {
    const TCommonStyle& common = Offers().Styles().Common;
    const TFontBtnJSON& font = common.YesButtonFont;
    ApplyFace(*FNext, common.YesButtonImages, common.YesButtonGrid);
    ApplyFont(*FNext, {.Size = font.Size, .Color = font.NormalColor});
    FNext->SetFontHoverColor(StyleColor(font.HoverColor));
    FNext->SetFontDownColor(StyleColor(font.DownColor));
    FNext->SetFontDisabledColor(StyleColor(font.DisabledColor));
    FNext->Constraints().SetMaxWidth(size.MaxWidth);
    FNext->Constraints().SetMinWidth(size.MinWidth);
    FNext->Constraints().SetMinHeight(size.Height);
}

void TOfferPageFrame::Imitate(TRdImageButton& closeButton) {
    FClose->ImageNormal().Assign(&closeButton.ImageNormal());
    FClose->ImageOver().Assign(&closeButton.ImageOver());
    FClose->ImageDown().Assign(&closeButton.ImageDown());
    FClose->SetHint(closeButton.Hint());
    FClose->SetTop(closeButton.Top());
    FClose->SetLeft_Invert(closeButton.Left_Invert());
    FClose->Show();
}

void TOfferPageFrame::ShowTag(const TBaseJSONData& texts, const TPosJSON& size) {
    FTag->SetCaption(Offers().LabelOf(texts));
    FTag->Constraints().SetMinWidth(size.Width);
    FTag->Constraints().SetMinHeight(size.Height);
    MoveTo(*FTag, Centered(Width(), FTag->Width()), 0);
}

void TOfferPageFrame::ShowChoice(const TBaseImageJSONData& texts, const TPageStyle& style) {
    FTexts = &texts;
    ShowLinkedText(*FYes.Label, texts.Checkbox);
    FNo.Label->SetCaption(texts.NoText);
    PlaceOption(FYes, style.YesPos, style.YesPos.Top);
    PlaceOption(FNo, style.NoPos, FYes.Label->Top_Bottom() + style.NoPos.Top);
}

// The consent may run to several lines. "No" never does, so its height centres either box on a first line.
void TOfferPageFrame::PlaceOption(const TOption& option, const TPosJSON& position, int top) const {
    MoveTo(*option.Check, position.Left, top + Centered(FNo.Label->Height(), option.Check->Height()));
    MoveTo(*option.Label, option.Check->Left_Right() + kOptionGap, top);
    FitToText(*option.Label, position.Width);
}

// The chosen box is disabled, or a second click would clear it.
void TOfferPageFrame::TOption::SetChosen(bool chosen) const {
    Check->SetChecked(chosen);
    Check->SetEnabled(!chosen);
    Label->SetCursor(chosen ? TCursor::crDefault : TCursor::crHandPoint);
}

void TOfferPageFrame::Choose(TChoice choice) {
    if (!FTexts)
        return;
    FChoice = choice;
    FYes.SetChosen(choice == TChoice::Yes);
    FNo.SetChosen(choice == TChoice::No);
    FNext->SetEnabled(choice != TChoice::None);
    FNext->SetCaption(choice == TChoice::No ? FTexts->NoButton : FTexts->YesButton);
}

void TOfferPageFrame::YesLabelClick() {
    if (!FYes.Label->ClickedLink())
        ChooseYes();
}

void TOfferPageFrame::NextClick() {
    const bool yes = FChoice == TChoice::Yes;
    Pick(yes);
    const auto accept = [](auto& product) {
        if (product)
            product->Install = product->Picked;
    };
    accept(FPage->Single);
    accept(FPage->Left);
    accept(FPage->Right);
    FPage->YesAnswer = yes;

    Offers().PostInstallingStat(false);
    OnPageDone(yes);
    Hide();
}

void TOfferPageFrame::CloseClick(TPersistent& sender) {
    if (FTexts)
        Pick(FChoice == TChoice::Yes);
    OnCloseClick(sender);
}

} // namespace vexo
