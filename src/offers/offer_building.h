#pragma once

#include "offers/offer_records.h"

#include <functional>
#include <string>
#include <string_view>

namespace vexo {

class TCustomIni;
class TInstallJSONHelper;

using TEligibilityTest = std::function<bool(const std::wstring& section)>;

// Walks the two order lists of the offer INI and makes offers of the eligible products that have texts: at most two
// for the welcome block, then the pages. No product is offered twice. The texts go into the model, which may block to
// fetch their pictures.
TOffers BuildOffers(const TCustomIni& offerIni, TInstallJSONHelper& model, std::wstring_view language,
                    const TEligibilityTest& isEligible);

} // namespace vexo
