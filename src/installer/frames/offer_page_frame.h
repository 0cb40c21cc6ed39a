#pragma once

#include "installer/frames/offer_frame.h"
#include "skin/controls/image_button.h"
#include "skin/html/html_label.h"

#include <cstddef>

namespace vexo {

// What every offer page has: a tag, the choice between Yes and No, Next, and the window's buttons. The page hides
// itself once it has been answered.
class TOfferPageFrame : public TOfferFrame {
public:
    const TPropertyTable& Properties() const override;

    // Whether the user can decline the offer and go on.
    bool CanBeDeclined() const;

    // With whether the answer is Yes. It has been recorded and reported by then.
    TEvent<bool> OnPageDone;
    TNotifyEvent OnCloseClick;
    TNotifyEvent OnMinimizeClick;

protected:
    enum class TChoice { None, Yes, No };

    TOfferPageFrame(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers,
                    std::size_t pageIndex);

    // Null for an index past the last page.
    TInstallingRec* Page() const { return FPage; }
    TRdImageButton& TagButton() const { return *FTag; }
    TRdImageButton& NextButton() const { return *FNext; }

    // The steps of building. The first moves the common controls onto the panel that fills the page.
    void ApplyPageStyle(TRdPanel& panel, const TPageStyle& style, TRdImageButton* closeButtonToImitate);
    void ShowTag(const TBaseJSONData& texts, const TPosJSON& size);
    void ShowChoice(const TBaseImageJSONData& texts, const TPageStyle& style);

    virtual void Choose(TChoice choice);
    // Marks the page's products as picked or not, by the choice.
    virtual void Pick(bool yes) = 0;

private:
    struct TOption {
        TRdImageButton* Check = nullptr;
        TRdHtmLabel* Label = nullptr;

        void SetChosen(bool chosen) const;
    };

    void StyleNextButton(const TPosJSON& size);
    void Imitate(TRdImageButton& closeButton);
    void PlaceOption(const TOption& option, const TPosJSON& position, int top) const;

    void ChooseYes() { Choose(TChoice::Yes); }
    void ChooseNo() { Choose(TChoice::No); }
    void YesLabelClick();
    void NextClick();
    void CloseClick(TPersistent& sender);
    void MinClick(TPersistent& sender) { OnMinimizeClick(sender); }

    TInstallingRec* FPage;
    // Null until ShowChoice.
    const TBaseImageJSONData* FTexts = nullptr;
    TChoice FChoice = TChoice::None;
    TRdImageButton* FTag = nullptr;
    TRdImageButton* FNext = nullptr;
    TRdImageButton* FClose = nullptr;
    TOption FYes;
    TOption FNo;
};

// The frame for a page, in the panel, which from now on counts as shown. Null for a page that is passed over: one
// without texts, or one whose style would leave the user no way to go on.
TOfferPageFrame* CreateOfferPageFrame(TForm& form, TWinControl& panel, TProductRecommend& offers,
                                      TRdImageButton* closeButtonToImitate, const TInstallingRec& page);

} // namespace vexo
