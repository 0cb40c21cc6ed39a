#pragma once

// The file in which the maker's installers note which version of each product they offered last. All users share its
// folder, so a link there is never followed. Trouble with the file is never thrown.

#include <string>
#include <string_view>

namespace vexo {

// The product code is always that of the installer which makes the offer.
std::wstring GetPromotionIniPath(std::wstring_view productCode);
std::wstring ReadLastRecVer(std::wstring_view section, std::wstring_view productCode);
void SaveRecommendedVersion(std::wstring_view version, std::wstring_view section, std::wstring_view productCode);

} // namespace vexo
