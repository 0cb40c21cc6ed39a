#include "engine/routing/country.h"

#include "base/exception.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/win32.h"
#include "engine/json/json_value.h"
#include "engine/routing/http_request.h"
#include "engine/system/registry.h"
#include "engine/system/settings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>

namespace vexo {
namespace {

constexpr std::wstring_view kCacheKey = L"SOFTWARE\\Vexo";
constexpr const wchar_t* kCountryValue = L"LocalCC";
constexpr const wchar_t* kTimeValue = L"CCdtid";

bool IsSpecificLanguage(LANGID language) {
    return language != LANG_NEUTRAL && language != LANG_USER_DEFAULT && language != LANG_SYSTEM_DEFAULT &&
           language != MAKELANGID(LANG_NEUTRAL, SUBLANG_UI_CUSTOM_DEFAULT);
}

bool IsRuUaLanguage(LANGID language) {
    constexpr LANGID kRussian = 1049;
    constexpr LANGID kUkrainian = 1058;
    constexpr LANGID kBelarusian = 1059;
    return language == kRussian || language == kUkrainian || language == kBelarusian;
}

std::wstring AskService(const std::wstring& url, std::wstring_view member, const TDeadline& deadline) {
    constexpr std::chrono::seconds kTimeOut{6};
    const std::optional<std::chrono::seconds> timeOut = TimeOutBefore(deadline, kTimeOut);
    if (!timeOut)
        return L"";
    const auto reply = TJsonValue::Parse(HttpCliGetString(url, *timeOut, L"application/json"));
    return reply ? (*reply)[member].Text() : L"";
}

std::wstring ReadCachedCountry(HKEY hive) {
    const std::int64_t bits = ParseInt64(ReadRegistryString(hive, kCacheKey, kTimeValue)).value_or(0);
    return IsCacheFresh(std::bit_cast<TDateTime>(bits), Now()) ? ReadRegistryString(hive, kCacheKey, kCountryValue)
                                                               : L"";
}

void WriteCachedCountry(HKEY hive, std::wstring_view code) {
    TRegistry registry(hive);
    if (!registry.OpenKey(kCacheKey, true))
        return;
    registry.WriteString(kCountryValue, code);
    registry.WriteString(kTimeValue, std::to_wstring(std::bit_cast<std::int64_t>(Now())));
}

} // namespace

std::uint16_t GetUserUILanguage() {
    for (const LANGID language : {GetUserDefaultUILanguage(), GetSystemDefaultUILanguage()}) {
        if (IsSpecificLanguage(language))
            return language;
    }
    // This value really has that name; it is not the key's unnamed one.
    const std::wstring stored =
        ReadRegistryString(HKEY_LOCAL_MACHINE, LR"(SYSTEM\CurrentControlSet\Control\Nls\Locale)", L"(Default)");
    const LANGID language = LANGIDFROMLCID(ParseInt(L"$" + stored).value_or(0));
    return language != 0 ? language : LANGIDFROMLCID(GetSystemDefaultLCID());
}

std::wstring GetCountryCodeByIP(const TSettings& settings, std::wstring_view ip, const TDeadline& deadline) {
    std::wstring code = AskService(settings.Geolocation1 + L"/" + std::wstring(ip), L"country", deadline);
    if (code.empty())
        code = AskService(settings.Geolocation2 + L"/json/" + std::wstring(ip), L"countryCode", deadline);
    if (code.empty() && ip.empty())
        code = AskService(settings.StatisticsServer + L"/base-info.php", L"country_code", deadline);
    return code;
}

std::wstring GetCountryCode(const TSettings& settings, bool useCache, const TDeadline& deadline) {
    std::wstring code = useCache ? ReadCachedCountry() : L"";
    if (code.empty()) {
        code = GetCountryCodeByIP(settings, {}, deadline);
        if (!code.empty())
            WriteCachedCountry(code);
    }
    return code;
}

std::wstring ReadCachedCountry() {
    const std::wstring code = ReadCachedCountry(HKEY_LOCAL_MACHINE);
    return code.empty() ? ReadCachedCountry(HKEY_CURRENT_USER) : code;
}

void WriteCachedCountry(std::wstring_view code) {
    for (HKEY hive : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
        Guarded([&] { WriteCachedCountry(hive, code); });
}

bool IsCacheFresh(TDateTime written, TDateTime now) {
    using namespace std::chrono;
    // Whole seconds count. Moments are exact to a millisecond only, hence the half that is taken off.
    const duration<double, days::period> age(std::abs(now - written));
    return age < weeks(1) + seconds(1) - microseconds(500);
}

bool IsRuUaRegion(const TSettings& settings, const TDeadline& deadline) {
    const std::array languages{GetSystemDefaultLangID(), GetUserDefaultLangID(), GetUserDefaultUILanguage()};
    if (std::ranges::any_of(languages, IsRuUaLanguage))
        return true;
    const std::wstring country = GetCountryCode(settings, true, deadline);
    return SameText(country, L"RU") || SameText(country, L"UA");
}

} // namespace vexo
