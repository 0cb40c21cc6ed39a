#pragma once

#include "engine/routing/anti_ban.h"

#include <functional>
#include <string>
#include <string_view>

namespace vexo {

// The key of the statistics server's hosts in the backup list.
inline constexpr const wchar_t* kStatisticsListKey = L"stats";

// How a post ended. One that is not routed ends with the server's own reply instead of kStatAccepted.
inline constexpr const wchar_t* kStatAccepted = L"ture";
inline constexpr const wchar_t* kStatNotPosted = L"false0";
inline constexpr const wchar_t* kStatPostFailed = L"falseP";

bool IsStatTokenReply(std::wstring_view reply);

// Posts encrypted records to one address. It is a value that any thread may copy and use, and it never throws. The
// routing's deadline holds for the requests that go to the address alone as well.
class TStatisticsPost {
public:
    // Any query is cut off the address. Unless it is `routed`, a post goes to that address alone.
    TStatisticsPost(TAntiBan routing, std::wstring_view address, bool routed);

    // Blocks, and posts a second time when the server asks for that.
    std::wstring PostStatWithRetry(std::wstring_view fields) const;
    // The same on a thread of its own, which then calls `onDone`, whatever the result.
    void PostStatistics(std::wstring fields, std::function<void()> onDone = {}) const;

private:
    std::wstring PostStatRecord(std::wstring_view fields) const;
    std::wstring GetStatToken() const;

    TAntiBan FRouting;
    std::wstring FAddress;
    bool FRouted;
};

} // namespace vexo
