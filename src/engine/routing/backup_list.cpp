#include "engine/routing/backup_list.h"

#include "base/encoding.h"
#include "base/inflater.h"
#include "engine/digest/scrambler.h"
#include "engine/json/json_value.h"
#include "engine/routing/url_host.h"

#include <algorithm>

namespace vexo {
namespace {

// Empty when the file is damaged, or unpacks to more than any list.
TBytes Gunzip(TByteView file) {
    constexpr std::size_t kLongestList = std::size_t{1} << 20;
    TBytes bytes(kLongestList);
    std::span<std::uint8_t> room = bytes;
    if (TInflater(TInflater::kGzip).Inflate(file, room) != Z_STREAM_END)
        return {};
    bytes.resize(bytes.size() - room.size());
    return bytes;
}

std::wstring CountryOfLocale(const TJsonValue& allowed, std::span<const std::wstring> localeCountries) {
    for (const TJsonValue& element : allowed.Elements()) {
        std::wstring country = Trim(element.Text());
        if (std::ranges::any_of(localeCountries, [&](const std::wstring& own) { return SameText(own, country); }))
            return country;
    }
    return {};
}

const TJsonValue& HostObjectOf(const TJsonValue& list, THostKind kind, std::wstring_view listKey) {
    if (!listKey.empty())
        return list[listKey];
    if (kind == THostKind::Update)
        return list[L"update"];
    return kind == THostKind::Sso && !list[L"sso"].IsNull() ? list[L"sso"] : list[L"api"];
}

} // namespace

std::wstring DecodeBackupList(TByteView file) {
    std::wstring text = FromAnsi(AsChars(file).starts_with("\x1F\x8B") ? AsChars(Gunzip(file)) : AsChars(file));
    if (!text.starts_with(L'{'))
        text = DecodeScrambledText(text);
    return TJsonValue::Parse(text) ? text : L"";
}

std::wstring ParserSyscfg(const TJsonValue& syscfg, std::span<const std::wstring> localeCountries,
                          const std::function<std::wstring()>& locate) {
    std::wstring country = CountryOfLocale(syscfg[L"uselan"], localeCountries);
    if (country.empty())
        country = locate();
    for (const std::wstring& name : {UpperCase(Trim(country)), LowerCase(Trim(country))}) {
        if (const std::wstring& alias = syscfg[L"alias"][name].Text(); !alias.empty())
            return UpperCase(alias);
    }
    return country;
}

TTexts SelectBackupHosts(const TJsonValue& list, THostKind kind, std::wstring_view listKey, std::wstring_view country) {
    const TJsonValue& byCountry = HostObjectOf(list, kind, listKey);
    TTexts hosts;
    for (const std::wstring_view name : {country, std::wstring_view(L"default")}) {
        for (const TJsonValue& host : byCountry[name].Elements()) {
            if (IsHostText(host.Text()))
                hosts.push_back(host.Text());
        }
    }
    return hosts;
}

} // namespace vexo
