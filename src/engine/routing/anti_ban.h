#pragma once

#include "base/bytes.h"
#include "base/text.h"
#include "engine/routing/backup_list.h"
#include "engine/routing/http_request.h"
#include "engine/system/settings.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

inline constexpr std::chrono::seconds kRequestTimeOut{20};

// Whose list of backup hosts is used.
enum class TBackupListProduct { Vexo = 0, Ylq = 4, Gqz = 5, Common = 9 };

// Says whether a reply ends the attempts. It never sees an empty one.
using TReplyCheck = std::function<bool(std::wstring_view reply)>;

// HTML or XML, as proxies and portals send in place of the server's reply.
bool IsMarkupReply(std::wstring_view reply);
bool IsSuccessReply(std::wstring_view reply);

// The JSON text of one list file; empty when it cannot be had.
std::wstring GetBakListFileContent(std::wstring_view url, std::chrono::seconds timeOut = kRequestTimeOut);

// Requests that get through where the primary host is blocked or down: they try it first, unless the region rules that
// out, and then each backup host, until a reply passes the check.
//
// It is a value that any thread may copy and use. Requests block, and a failure never throws.
class TAntiBan {
public:
    explicit TAntiBan(TSettings settings, TBackupListProduct product = TBackupListProduct::Common);

    const TSettings& Settings() const { return FSettings; }
    const TTexts& ListUrls() const { return FListUrls; }
    void SetBakListUrls(TBackupListProduct product);

    TTexts GetBakBaseUrlList(THostKind kind, std::wstring_view listKey = {}, bool noCache = false) const;

    // No request runs past the deadline, the country lookups' included: the last one before it gets less time, and none
    // is made after it.
    void SetDeadline(std::chrono::steady_clock::time_point deadline) { FDeadline = deadline; }
    // The time-out of a request made now; nothing once the deadline has passed.
    std::optional<std::chrono::seconds> RequestTimeOut() const;

    // The accepted reply. Without a check, any reply will do.
    std::optional<std::wstring> HttpGetData(std::wstring_view url, std::wstring_view listKey,
                                            const TReplyCheck& check = {}) const;
    // Whether a reply was accepted.
    bool HttpPost(std::wstring_view url, TByteView body, std::wstring_view listKey,
                  const TReplyCheck& check = IsSuccessReply) const;
    // Returns at once. The check and then `onDone` run on the post's own thread.
    void HttpPostAsync(std::wstring url, TBytes body, std::wstring listKey, TReplyCheck check = IsSuccessReply,
                       std::function<void()> onDone = {}) const;

private:
    using TRequest = std::function<std::wstring(std::wstring_view url, std::chrono::seconds timeOut)>;

    std::wstring LoadList(bool noCache) const;
    std::wstring LocateUser() const;
    std::optional<std::wstring> Route(std::wstring_view url, std::wstring_view listKey, const TReplyCheck& check,
                                      const TRequest& request) const;

    TSettings FSettings;
    TTexts FListUrls;
    TDeadline FDeadline;
};

// The body that posts "name=value" lines as a form.
TBytes FormBody(std::span<const std::wstring> lines);

} // namespace vexo
