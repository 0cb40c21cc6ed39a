#pragma once

// The downloads behind the offers. They block, and put their files into the run's temporary folder.

#include "engine/routing/anti_ban.h"
#include "offers/hand_over.h"
#include "offers/offer_context.h"

#include <optional>
#include <string>

namespace vexo {

struct TFetchedPackage {
    std::wstring OfferIni;
    TPackageRoute Route;
};

TAntiBan RoutingOf(const TOfferContext& context);

// From the address's own host or else, for our own brand, from each backup host once.
std::optional<TFetchedPackage> FetchOfferPackage(const std::wstring& address, const TOfferContext& context);

// These give the file's text, or nothing.
std::wstring FetchVersionList(const TOfferContext& context);
// When the download fails, the rules that this run fetched last serve.
std::wstring FetchDetectionRules(const std::wstring& url, const TOfferContext& context);

} // namespace vexo
