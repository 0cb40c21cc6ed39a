#include "installer/frames/single_rec_frame.h"

#include "installer/frames/bullet_list.h"
#include "installer/frames/offer_styling.h"
#include "ui/form_reader.h"
#include "ui/property.h"

namespace vexo {
namespace {

constexpr int kSubtitleGap = 6;

} // namespace

TFrame_SingleRec::TFrame_SingleRec(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers,
                                   TRdImageButton* closeButtonToImitate, std::size_t pageIndex)
    : TOfferPageFrame(owner, form, host, offers, pageIndex) {
    LoadForm(*this, L"single_rec_frame");
    const TSingleStyle& style = offers.Styles().Single;
    ApplyPageStyle(*FPanel, style, closeButtonToImitate);
    ApplyFace(TagButton(), style.TagExImages, style.TagExGrid);
    if (Page() && Page()->Single && Page()->Single->Texts)
        ShowOffer(*Page()->Single, style);
}

const TPropertyTable& TFrame_SingleRec::Properties() const {
    using T = TFrame_SingleRec;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TFrame_SingleRec", TOfferPageFrame::Properties())
        .Field(L"pnl_Single", &T::FPanel)
        .Field(L"img_Icon", &T::FIcon)
        .Field(L"img_Image", &T::FImage)
        .Field(L"rdlbl_Title", &T::FTitle)
        .Field(L"rdlbl_Subtitle", &T::FSubtitle);
    // clang-format on
    return table;
}

void TFrame_SingleRec::ShowOffer(const TSingleRec& offer, const TSingleStyle& style) {
    const TSingleLan& texts = *offer.Texts;
    ShowTag(texts, style.TagExPos);
    ShowHeading(texts, style);
    FImage->Picture().SetGraphic(texts.Image.get());
    MoveTo(*FImage, style.ImagePos);
    AddBulletList(*this, *FPanel, L"", texts.Bullets, style,
                  offer.BulletStyle == 1 ? style.Bullet1Font : style.Bullet2Font, TBulletWrap::WhileThereIsRoom);
    ShowChoice(texts, style);

    NextButton().SetTop(style.NextPos.Top);
    NextButton().SetCaption(texts.NoButton);
    CenterNextButton();
    if (offer.YesFirst)
        Choose(TChoice::Yes);
}

void TFrame_SingleRec::ShowHeading(const TSingleLan& texts, const TSingleStyle& style) {
    const bool hasSubtitle = !texts.Subtitle.empty();

    ApplyFont(*FTitle, style.TitleFont);
    FTitle->SetCaption(texts.Title);
    MoveTo(*FTitle, style.TitlePos);
    if (style.TitlePos.Width < FTitle->Width()) {
        FTitle->SetWordWrap(true);
        if (hasSubtitle) {
            // It grows upwards, away from the subtitle.
            FTitle->Constraints().SetMaxWidth(style.TitlePos.Width);
            FTitle->SetTop_Bottom(style.SubtitlePos.Top - kSubtitleGap);
        }
    }

    ApplyFont(*FSubtitle, style.SubtitleFont);
    FSubtitle->Constraints().SetMaxWidth(style.SubtitlePos.Width);
    FSubtitle->SetCaption(texts.Subtitle);
    FSubtitle->SetVisible(hasSubtitle);
    MoveTo(*FSubtitle, style.SubtitlePos);

    FIcon->Picture().SetGraphic(texts.Icon.get());
    const int headingHeight = (hasSubtitle ? FSubtitle : FTitle)->Top_Bottom() - FTitle->Top();
    MoveTo(*FIcon, style.IconPos.Left, FTitle->Top() + Centered(headingHeight, FIcon->Height()));
}

void TFrame_SingleRec::Choose(TChoice choice) {
    TOfferPageFrame::Choose(choice);
    CenterNextButton();
}

void TFrame_SingleRec::CenterNextButton() {
    NextButton().SetLeft(Centered(Width(), NextButton().Width()));
}

TFrame_SingleRec& CreateSingleRecFrame(TForm& form, TWinControl& panel, TProductRecommend& offers,
                                       TRdImageButton* closeButtonToImitate, std::size_t pageIndex) {
    return form.Create<TFrame_SingleRec>(form, panel, offers, closeButtonToImitate, pageIndex);
}

} // namespace vexo
