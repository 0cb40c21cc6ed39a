#pragma once

// Blocking requests in the user's language, and the encoding of forms. Any thread may call them; the thread's messages
// are handled while it waits. A failure never throws: it leaves the reply empty or cut short, and is told in the
// result. An error page does not count as a reply.

#include "base/stream.h"
#include "base/text.h"
#include "net/http_message.h"

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

THttpResult HttpCliGet(std::wstring_view url, TStream& reply, std::chrono::seconds timeOut,
                       std::wstring_view accept = {});

// The reply read as UTF-8; empty when the request failed.
std::wstring HttpCliGetString(std::wstring_view url, std::chrono::seconds timeOut, std::wstring_view accept = {});

// Posts all of `send`, from its start. Without a content type it is posted as a form.
THttpResult HttpCliPost(std::wstring_view url, TStream& send, TStream& reply, std::chrono::seconds timeOut,
                        std::wstring_view referer = {}, std::wstring_view contentType = {});
// The reply to a form, read as UTF-8; nothing when the request failed.
std::optional<std::wstring> HttpCliPostString(std::wstring_view url, TByteView form, std::chrono::seconds timeOut);

// When a request made now must end, if it must end by a moment at all.
using TDeadline = std::optional<std::chrono::steady_clock::time_point>;
// The time-out of a request made now: at most `longest`, and no later than the deadline; nothing once that has passed.
std::optional<std::chrono::seconds> TimeOutBefore(const TDeadline& deadline, std::chrono::seconds longest);

std::wstring EncodeFormValue(std::wstring_view text);
// Encodes each line's name and value, or the whole of a line without "=", and joins the lines with "&".
std::wstring EncodeFormParams(std::span<const std::wstring> lines);

// Characters beyond ASCII become "?".
void WriteAsciiStringToStream(TStream& stream, std::wstring_view text);

} // namespace vexo
