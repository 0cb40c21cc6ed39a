#include "offers/offer_statistics.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "base/thread.h"
#include "engine/ini/custom_ini.h"
#include "engine/routing/http_request.h"
#include "engine/statistics/stat_post.h"
#include "offers/code_lists.h"
#include "offers/package_fetch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexo {
namespace {

constexpr auto kLanguageCodes = std::to_array<std::pair<std::wstring_view, std::wstring_view>>({
    {L"German", L"de"},
    {L"French", L"fr"},
    {L"Spanish", L"es"},
    {L"Italian", L"it"},
    {L"Portuguese(PT-BR)", L"pt"},
    {L"Polish", L"pl"},
    {L"Dutch", L"nl"},
    {L"Russian", L"ru"},
    {L"Japanese", L"jp"},
    {L"Arabic", L"ar"},
});

// Of all offers, or of those that have the given answer.
std::wstring JoinSortedCodes(std::span<const TOfferRec> offers, bool TOfferRec::*answer = nullptr) {
    TTexts codes;
    for (const TOfferRec& offer : offers) {
        if (!answer || offer.*answer)
            codes.insert(std::ranges::upper_bound(codes, offer.Section, TLessText()), offer.Section);
    }
    return Join(codes, L"");
}

} // namespace

TStatisticsSetup ReadStatisticsSetup(const TCustomIni& offerIni, const TOfferContext& context) {
    const std::wstring word = SameText(context.ProductCode, L"ZQVU") ? L"av" : LowerCase(context.ProductCode);
    const std::wstring major = context.InstallerVersion.substr(0, context.InstallerVersion.find(L'.'));
    const auto prefix = [&](std::wstring_view key, std::wstring_view preset) {
        return Format(L"app=%s_%s%s", offerIni.ReadString(L"Stat", key, preset), word, major);
    };
    const std::wstring formUrl = context.Settings.StatisticsServer + L"/multi_app.php?action=insert";
    return {offerIni.ReadString(L"Stat", L"Stat_url", formUrl), offerIni.ReadString(L"Stat", L"Stat_New_url"),
            prefix(L"Stat_app_w", L"ins_w"), prefix(L"Stat_app_aw", L"ins_aw")};
}

std::wstring_view GetStatLanguageCode(std::wstring_view language) {
    const auto found =
        std::ranges::find_if(kLanguageCodes, [language](const auto& row) { return SameText(row.first, language); });
    return found != kLanguageCodes.end() ? found->second : L"en";
}

std::wstring BuildStatText(std::wstring_view prefix, std::wstring_view language, std::span<const TOfferRec> shown,
                           bool cancelled) {
    const std::wstring all = JoinSortedCodes(shown);
    const auto field = [&](std::wstring_view event, bool TOfferRec::*answer) {
        const std::wstring chosen = JoinSortedCodes(shown, answer);
        return chosen.empty() ? L"" : Format(L"&%s_%s%s=1", all, event, shown.size() > 1 ? L"_" + chosen : L"");
    };
    return Format(L"%s&lan=%s&%s_show=1", prefix, GetStatLanguageCode(language), all) +
           field(L"pick", &TOfferRec::Picked) + (cancelled ? L"" : field(L"inst", &TOfferRec::Install));
}

void PostStatText(const std::wstring& text, const TStatisticsSetup& setup, const TOfferContext& context,
                  std::optional<std::chrono::steady_clock::time_point> deadline, std::function<void()> onDone) {
    const bool ownBrand = IsOwnBrand(context.ProductCode);
    TAntiBan routing = RoutingOf(context);
    if (deadline)
        routing.SetDeadline(*deadline);
    if (!setup.EncryptedUrl.empty()) {
        TStatisticsPost(routing, setup.EncryptedUrl, ownBrand).PostStatistics(text, std::move(onDone));
    } else if (ownBrand) {
        // The server takes the whole text as one form line. Whatever it answers, it has counted the post.
        routing.HttpPostAsync(setup.FormUrl, FormBody(TTexts{text}), kStatisticsListKey, std::not_fn(IsMarkupReply),
                              std::move(onDone));
    } else {
        RunInBackground([routing, url = setup.FormUrl, body = ToAnsi(text), onDone = std::move(onDone)] {
            if (const std::optional<std::chrono::seconds> timeOut = routing.RequestTimeOut())
                HttpCliPostString(url, AsBytes(body), *timeOut);
            onDone();
        });
    }
}

} // namespace vexo
