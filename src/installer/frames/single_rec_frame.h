#pragma once

#include "installer/frames/offer_page_frame.h"
#include "skin/controls/rd_image.h"

namespace vexo {

// The page that offers one product.
class TFrame_SingleRec final : public TOfferPageFrame {
public:
    TFrame_SingleRec(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers,
                     TRdImageButton* closeButtonToImitate, std::size_t pageIndex);

    const TPropertyTable& Properties() const override;

private:
    void ShowOffer(const TSingleRec& offer, const TSingleStyle& style);
    void ShowHeading(const TSingleLan& texts, const TSingleStyle& style);
    void Choose(TChoice choice) override;
    void Pick(bool yes) override { Page()->Single->Picked = yes; }
    void CenterNextButton();

    TRdPanel* FPanel = nullptr;
    TRdImage* FIcon = nullptr;
    TRdImage* FImage = nullptr;
    TRdLabel* FTitle = nullptr;
    TRdLabel* FSubtitle = nullptr;
};

TFrame_SingleRec& CreateSingleRecFrame(TForm& form, TWinControl& panel, TProductRecommend& offers,
                                       TRdImageButton* closeButtonToImitate, std::size_t pageIndex);

} // namespace vexo
