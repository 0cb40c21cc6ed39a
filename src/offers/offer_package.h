#pragma once

#include "offers/display/display_model.h"
#include "offers/offer_context.h"
#include "offers/offer_records.h"
#include "offers/offer_statistics.h"

#include <memory>
#include <string>

namespace vexo {

class TIniText;

// All that comes of the offer package. A thread of its own makes it, and hands it to the offer engine whole.
struct TOfferPackage {
    TInstallJSONHelper Model;
    TOffers Offers;
    // In which the offers were built.
    std::wstring Language;
    TStatisticsSetup Statistics;
    std::wstring DownloaderArgs;
};

// Blocks until the package is fetched and its offers are built. Throws when it cannot be had or is unusable.
std::shared_ptr<TOfferPackage> LoadOfferPackage(const std::wstring& address, const TOfferContext& context);

// The checksum of all sections but "Main", which holds it.
std::wstring IniTextMD5(TIniText ini);

} // namespace vexo
