#pragma once

#include "installer/frames/offer_page_frame.h"

#include <string_view>

namespace vexo {

// The page that offers two products side by side. "Yes" goes for those that are checked.
class TFrame_ComboRec final : public TOfferPageFrame {
public:
    TFrame_ComboRec(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers,
                    TRdImageButton* closeButtonToImitate, std::size_t pageIndex);

    const TPropertyTable& Properties() const override;

private:
    void ShowOffers(const TComboRec& left, const TComboRec& right, const TComboStyle& style);
    // The side is the end of its controls' names.
    void ShowProduct(std::wstring_view side, const TComboLan& texts, const TComboStyle& style, const TPosJSON& place);
    bool HasCheckedProduct() const { return FLeftCheck->Checked() || FRightCheck->Checked(); }
    void ProductCheckMouseDown();
    void Choose(TChoice choice) override;
    void Pick(bool yes) override;

    TRdPanel* FPanel = nullptr;
    TRdImageButton* FLeftCheck = nullptr;
    TRdImageButton* FRightCheck = nullptr;
};

TFrame_ComboRec& CreateComboRecFrame(TForm& form, TWinControl& panel, TProductRecommend& offers,
                                     TRdImageButton* closeButtonToImitate, std::size_t pageIndex);

} // namespace vexo
