#include "installer/frames/welcome_frame.h"

#include "base/format.h"
#include "installer/frames/offer_styling.h"
#include "ui/form_reader.h"
#include "ui/property.h"

#include <array>

namespace vexo {
namespace {

constexpr std::array kRowNames{L"One", L"Two"};
// Part of the check box, so that a click just beside it counts too.
constexpr int kCheckGap = 10;
constexpr int kRightMargin = 15;

} // namespace

TFrame_Welcome::TFrame_Welcome(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers)
    : TOfferFrame(owner, form, host, offers) {
    LoadForm(*this, L"welcome_frame");
    for (TWelcomeRec& offer : offers.WelcomeOffers())
        AddRow(offer, kRowNames.at(FRows.size()));
    RefreshTexts();
    // An offer that cannot be seen is neither shown nor agreed to.
    for (const TRow& row : FRows) {
        const bool inSight = IsInSight(row.Label);
        if (inSight)
            offers.ShowWelcome(row.Offer);
        row.Tick(row.Offer.YesFirst && inSight);
    }
}

const TPropertyTable& TFrame_Welcome::Properties() const {
    using T = TFrame_Welcome;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TFrame_Welcome", TOfferFrame::Properties())
        .Field(L"rdpnl_Welcome", &T::FPanel)
        .Field(L"rdlbl_RecTitle", &T::FTitle)
        .Field(L"rdlbl_Privacy", &T::FPrivacy);
    // clang-format on
    return table;
}

void TFrame_Welcome::RefreshTexts() {
    ApplyStyles();
    if (FRows.empty())
        return;
    ApplyTexts();
    LayOut();
}

void TFrame_Welcome::TRow::Tick(bool ticked) const {
    Check.SetChecked(ticked);
    Offer.Picked = Offer.Install = ticked;
}

void TFrame_Welcome::AddRow(TWelcomeRec& offer, std::wstring_view name) {
    const TRow row{offer, Control<TRdImageButton>(Format(L"btn_Check_%s", name)),
                   Control<TRdHtmLabel>(Format(L"rdlbl_%s", name))};
    row.Check.CheckBoxOnClick = [row](TPersistent&) { row.Tick(row.Check.Checked()); };
    row.Label.OnClick = [row](TPersistent&) {
        // Reading the licence must not change the answer.
        if (!row.Label.ClickedLink())
            row.Tick(!row.Check.Checked());
    };
    row.Check.Show();
    row.Label.Show();
    FRows.push_back(row);
}

void TFrame_Welcome::ApplyStyles() {
    const TCommonStyle& common = Offers().Styles().Common;
    const TWelcomeStyle& style = Offers().Styles().Welcome;

    SetColor(StyleColor(style.BackgroundColor));
    FPanel->SetColor(Color());
    SetBounds(0, 0, Parent()->Width(), style.Height);
    Parent()->SetHeight(Height());

    ApplyFont(*FTitle, style.LabelFont);
    ApplyFontWithLinks(*FPrivacy, style.LabelFont);
    for (const TRow& row : FRows) {
        ApplyCheckBox(row.Check, common.CheckImages, common.UncheckImages);
        row.Check.SetWidth(row.Check.Width() + kCheckGap);
        ApplyFontWithLinks(row.Label, style.CheckboxFont);
    }
}

void TFrame_Welcome::ApplyTexts() {
    const TWelcomeLan& first = *FRows.front().Offer.Texts;
    FTitle->SetCaption(Offers().LabelOf(first));
    ShowLinkedText(*FPrivacy, {FRows.size() == 1 ? first.Legal.Text : first.LegalEx, first.Legal.Links});
    for (const TRow& row : FRows)
        ShowLinkedText(row.Label, row.Offer.Texts->Checkbox);
}

void TFrame_Welcome::LayOut() {
    const TWelcomeStyle& style = Offers().Styles().Welcome;
    const int left = style.LeftOffset;
    const int spacing = style.LineSpacing;
    const int room = Width() - left - kRightMargin;

    FitToText(*FPrivacy, room);
    int blockHeight = FTitle->Height() + spacing + FPrivacy->Height();
    for (const TRow& row : FRows) {
        FitToText(row.Label, room - row.Check.Width());
        blockHeight += row.Label.Height() + spacing;
    }

    MoveTo(*FTitle, left, Centered(Height(), blockHeight));
    int top = FTitle->Top_Bottom() + spacing;
    for (const TRow& row : FRows) {
        MoveTo(row.Check, left, top);
        MoveTo(row.Label, row.Check.Left_Right(), top + Centered(row.Check.Height(), row.Label.Height()));
        top = row.Check.Top_Bottom() + spacing;
    }
    MoveTo(*FPrivacy, left, top);
}

TFrame_Welcome& CreateWelcomeFrame(TForm& form, TWinControl& panel, TProductRecommend& offers) {
    return form.Create<TFrame_Welcome>(form, panel, offers);
}

} // namespace vexo
