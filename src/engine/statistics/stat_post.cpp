#include "engine/statistics/stat_post.h"

#include "base/exception.h"
#include "base/thread.h"
#include "engine/routing/http_request.h"
#include "engine/statistics/stat_record.h"

#include <utility>

namespace vexo {

bool IsStatTokenReply(std::wstring_view reply) {
    return !reply.empty() && !IsMarkupReply(reply);
}

TStatisticsPost::TStatisticsPost(TAntiBan routing, std::wstring_view address, bool routed)
    : FRouting(std::move(routing)), FAddress(address.substr(0, address.find(L'?'))), FRouted(routed) {}

std::wstring TStatisticsPost::PostStatWithRetry(std::wstring_view fields) const {
    constexpr std::wstring_view kPostAgain = L"false6";
    const std::wstring result = PostStatRecord(fields);
    return SameText(result, kPostAgain) ? PostStatRecord(fields) : result;
}

void TStatisticsPost::PostStatistics(std::wstring fields, std::function<void()> onDone) const {
    RunInBackground([*this, fields = std::move(fields), onDone = std::move(onDone)] {
        PostStatWithRetry(fields);
        if (onDone)
            onDone();
    });
}

std::wstring TStatisticsPost::PostStatRecord(std::wstring_view fields) const {
    std::wstring token = GetStatToken();
    if (token.empty())
        token = GetStatToken();
    std::string body;
    if (token.empty() || !Guarded([&] { body = BuildStatPayload(fields, token, FRouting.Settings().StatisticsKey); }))
        return kStatNotPosted;

    const std::wstring url = FAddress + L"?action=insert";
    if (FRouted)
        return FRouting.HttpPost(url, AsBytes(body), kStatisticsListKey) ? kStatAccepted : kStatNotPosted;
    const std::optional<std::chrono::seconds> timeOut = FRouting.RequestTimeOut();
    return timeOut ? HttpCliPostString(url, AsBytes(body), *timeOut).value_or(kStatPostFailed) : kStatNotPosted;
}

std::wstring TStatisticsPost::GetStatToken() const {
    const std::wstring url = FAddress + L"?action=get-token";
    if (FRouted)
        return Trim(FRouting.HttpGetData(url, kStatisticsListKey, IsStatTokenReply).value_or(L""));
    const std::optional<std::chrono::seconds> timeOut = FRouting.RequestTimeOut();
    return timeOut ? HttpCliGetString(url, *timeOut) : L"";
}

} // namespace vexo
