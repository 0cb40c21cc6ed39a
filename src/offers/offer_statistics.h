#pragma once

// What the statistics server is told of the offers that were shown, picked and accepted.

#include "offers/offer_context.h"
#include "offers/offer_records.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

class TCustomIni;

struct TStatisticsSetup {
    std::wstring FormUrl;
    // Is used instead when it is set.
    std::wstring EncryptedUrl;
    // Such as "app=ins_w_kvr4".
    std::wstring WelcomePrefix;
    std::wstring PagePrefix;
};

TStatisticsSetup ReadStatisticsSetup(const TCustomIni& offerIni, const TOfferContext& context);

std::wstring_view GetStatLanguageCode(std::wstring_view language);
// About the one or two products of the welcome block or of a page. After a cancel nothing is to be installed.
std::wstring BuildStatText(std::wstring_view prefix, std::wstring_view language, std::span<const TOfferRec> shown,
                           bool cancelled);

// Returns at once. `onDone` is called on the post's own thread, however the post went, and by the deadline when there
// is one.
void PostStatText(const std::wstring& text, const TStatisticsSetup& setup, const TOfferContext& context,
                  std::optional<std::chrono::steady_clock::time_point> deadline, std::function<void()> onDone);

} // namespace vexo
