#include "engine/routing/anti_ban.h"

#include "base/encoding.h"
#include "base/stream.h"
#include "base/thread.h"
#include "base/win32.h"
#include "engine/json/json_value.h"
#include "engine/routing/country.h"
#include "engine/routing/http_request.h"
#include "engine/routing/list_cache.h"
#include "engine/routing/url_host.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexo {
namespace {

const wchar_t* ListNameOf(TBackupListProduct product) {
    switch (product) {
    case TBackupListProduct::Ylq: return L"list-ylq";
    case TBackupListProduct::Gqz: return L"list-gqz";
    case TBackupListProduct::Common: return L"list";
    default: return L"list-vexo";
    }
}

std::wstring CountryOfLanguage(LANGID language) {
    std::array<wchar_t, 16> country{};
    const int length = GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SISO3166CTRYNAME, country.data(),
                                      static_cast<int>(country.size()));
    return length > 1 ? country.data() : L"US";
}

} // namespace

bool IsMarkupReply(std::wstring_view reply) {
    return ContainsText(reply, L"<html") || ContainsText(reply, L"<?xml");
}

bool IsSuccessReply(std::wstring_view reply) {
    return !IsMarkupReply(reply) && (ContainsText(reply, L"true") || ContainsText(reply, L"success"));
}

std::wstring GetBakListFileContent(std::wstring_view url, std::chrono::seconds timeOut) {
    TMemoryStream file;
    return HttpCliGet(url, file, timeOut).Succeeded() ? DecodeBackupList(file.Bytes()) : L"";
}

TAntiBan::TAntiBan(TSettings settings, TBackupListProduct product) : FSettings(std::move(settings)) {
    SetBakListUrls(product);
}

void TAntiBan::SetBakListUrls(TBackupListProduct product) {
    FListUrls = {FSettings.Mirror1 + L"/" + ListNameOf(product), FSettings.Mirror2 + L"/" + ListNameOf(product)};
}

TTexts TAntiBan::GetBakBaseUrlList(THostKind kind, std::wstring_view listKey, bool noCache) const {
    const std::wstring& testList = FSettings.Tester.BackupList;
    const std::optional<TJsonValue> list = TJsonValue::Parse(testList.empty() ? LoadList(noCache) : testList);
    if (!list)
        return {};
    const TTexts localeCountries{CountryOfLanguage(GetUserDefaultLangID()),
                                 CountryOfLanguage(GetUserDefaultUILanguage()),
                                 CountryOfLanguage(GetSystemDefaultLangID())};
    const std::wstring country = ParserSyscfg((*list)[L"syscfg"], localeCountries, [this] { return LocateUser(); });
    return SelectBackupHosts(*list, kind, listKey, country);
}

std::wstring TAntiBan::LoadList(bool noCache) const {
    const std::wstring cacheName = ListCacheFileName(FListUrls);
    if (std::wstring cached = noCache ? L"" : ReadListCache(cacheName, true); TJsonValue::Parse(cached))
        return cached;
    for (const std::wstring& url : FListUrls) {
        const std::optional<std::chrono::seconds> timeOut = RequestTimeOut();
        if (!timeOut)
            break;
        if (std::wstring list = GetBakListFileContent(url, *timeOut); !list.empty()) {
            WriteListCache(cacheName, list);
            return list;
        }
    }
    return ReadListCache(cacheName, false);
}

std::wstring TAntiBan::LocateUser() const {
    if (!FSettings.Tester.CountryCode.empty())
        return FSettings.Tester.CountryCode;
    const std::wstring country = GetCountryCode(FSettings, true, FDeadline);
    return country.empty() ? CountryOfLanguage(GetSystemDefaultLangID()) : country;
}

std::optional<std::chrono::seconds> TAntiBan::RequestTimeOut() const {
    return TimeOutBefore(FDeadline, kRequestTimeOut);
}

std::optional<std::wstring> TAntiBan::Route(std::wstring_view url, std::wstring_view listKey, const TReplyCheck& check,
                                            const TRequest& request) const {
    std::wstring reply;
    const auto accepts = [&](std::wstring_view address) {
        const std::optional<std::chrono::seconds> timeOut = RequestTimeOut();
        reply = timeOut ? request(address, *timeOut) : L"";
        return !reply.empty() && (!check || check(reply));
    };
    if (!IsRuUaRegion(FSettings, FDeadline) && accepts(url))
        return reply;
    // Loading the list takes time too.
    const TTexts hosts = RequestTimeOut() ? GetBakBaseUrlList(THostKind::Api, listKey) : TTexts();
    for (const std::wstring& host : hosts) {
        if (accepts(ReplaceUrlHost(url, host)))
            return reply;
    }
    return std::nullopt;
}

std::optional<std::wstring> TAntiBan::HttpGetData(std::wstring_view url, std::wstring_view listKey,
                                                  const TReplyCheck& check) const {
    return Route(url, listKey, check, [](std::wstring_view address, std::chrono::seconds timeOut) {
        return HttpCliGetString(address, timeOut);
    });
}

bool TAntiBan::HttpPost(std::wstring_view url, TByteView body, std::wstring_view listKey,
                        const TReplyCheck& check) const {
    const auto post = [body](std::wstring_view address, std::chrono::seconds timeOut) {
        return HttpCliPostString(address, body, timeOut).value_or(L"");
    };
    return Route(url, listKey, check ? check : IsSuccessReply, post).has_value();
}

void TAntiBan::HttpPostAsync(std::wstring url, TBytes body, std::wstring listKey, TReplyCheck check,
                             std::function<void()> onDone) const {
    RunInBackground([*this, url = std::move(url), body = std::move(body), listKey = std::move(listKey),
                     check = std::move(check), onDone = std::move(onDone)] {
        HttpPost(url, body, listKey, check);
        if (onDone)
            onDone();
    });
}

TBytes FormBody(std::span<const std::wstring> lines) {
    TMemoryStream body;
    WriteAsciiStringToStream(body, EncodeFormParams(lines));
    return body.Bytes();
}

} // namespace vexo
