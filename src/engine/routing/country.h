#pragma once

// Where the user is, and in which language Windows speaks to them. Any thread may ask, and nothing here throws.

#include "base/date_time.h"
#include "engine/routing/http_request.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

struct TSettings;

std::uint16_t GetUserUILanguage();

// Asks the geolocation services, which can take 18 seconds, or until the deadline. Without an address it is about the
// caller's own. Empty when none of them knows.
std::wstring GetCountryCodeByIP(const TSettings& settings, std::wstring_view ip = {}, const TDeadline& deadline = {});
// What a lookup finds is cached in the registry.
std::wstring GetCountryCode(const TSettings& settings, bool useCache, const TDeadline& deadline = {});
// Empty unless it is fresh.
std::wstring ReadCachedCountry();
void WriteCachedCountry(std::wstring_view code);
// Within a week, either way: the clock may have been set back.
bool IsCacheFresh(TDateTime written, TDateTime now);

// Whether the primary hosts must not be tried. The languages are asked first, as they need no network.
bool IsRuUaRegion(const TSettings& settings, const TDeadline& deadline = {});

} // namespace vexo
