#pragma once

#include "offers/display/offer_styles.h"
#include "offers/display/offer_texts.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vexo {

// The styles, texts and pictures of the offer package. The thread that reads the package fills it; from
// SetPackageReady on it belongs to the main thread. Items live as long as the model.
class TInstallJSONHelper {
public:
    // False for a text that is not about display settings, which leaves the styles empty. Throws for a damaged one.
    bool Parse(std::wstring_view style);
    // Adds one product's items; false, and none, for a damaged text.
    bool ParseShowContent(std::wstring_view content);

    const TOfferStyles& Styles() const { return FStyles; }

    // The item in that language, its gaps filled from the English one; else the English one; else null.
    const TWelcomeLan* FindWelcomeLan(std::wstring_view code, std::wstring_view language);
    const TComboLan* FindComboLan(std::wstring_view code, std::wstring_view language);
    const TSingleLan* FindSingleLan(std::wstring_view code, std::wstring_view language);

    // Until now a lookup waited for the item's pictures. From now on they come in the background, and the English
    // ones stand in meanwhile.
    void SetPackageReady() { FPackageReady = true; }

private:
    template <typename TItem>
    using TItems = std::vector<std::shared_ptr<TItem>>;

    template <typename TItem>
    const TItem* Find(const TItems<TItem>& items, std::wstring_view code, std::wstring_view language);
    void BorrowPictures(TBaseImageJSONData& item, const TBaseImageJSONData& english) const;
    void EnsurePictures(const std::shared_ptr<TBaseImageJSONData>& item) const;

    TOfferStyles FStyles;
    TItems<TWelcomeLan> FWelcomeItems;
    TItems<TComboLan> FComboItems;
    TItems<TSingleLan> FSingleItems;
    bool FPackageReady = false;
};

} // namespace vexo
