#pragma once

#include "installer/frames/offer_frame.h"
#include "skin/controls/image_button.h"
#include "skin/html/html_label.h"

#include <vector>

namespace vexo {

// The block at the foot of the main page: a title, one or two products to tick and a privacy line. What is ticked
// goes into the welcome records at once.
class TFrame_Welcome final : public TOfferFrame {
public:
    TFrame_Welcome(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers);

    const TPropertyTable& Properties() const override;

    // After a change of language. The ticks stay.
    void RefreshTexts();

private:
    struct TRow {
        TWelcomeRec& Offer;
        TRdImageButton& Check;
        TRdHtmLabel& Label;

        void Tick(bool ticked) const;
    };

    void AddRow(TWelcomeRec& offer, std::wstring_view name);
    void ApplyStyles();
    void ApplyTexts();
    void LayOut();

    TRdPanel* FPanel = nullptr;
    TRdLabel* FTitle = nullptr;
    TRdHtmLabel* FPrivacy = nullptr;
    std::vector<TRow> FRows;
};

// From now on the welcome offers that it has in sight count as shown. The panel takes the frame's height.
TFrame_Welcome& CreateWelcomeFrame(TForm& form, TWinControl& panel, TProductRecommend& offers);

} // namespace vexo
