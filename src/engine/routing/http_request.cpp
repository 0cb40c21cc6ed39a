#include "engine/routing/http_request.h"

#include "base/encoding.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/string_list.h"
#include "net/http_client.h"

#include <algorithm>
#include <array>

namespace vexo {
namespace {

std::wstring UserLocaleInfo(LCTYPE what) {
    std::array<wchar_t, 32> text{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, what, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void AddHeader(THttpRequest& request, std::wstring_view name, std::wstring_view value) {
    if (!value.empty())
        request.Headers.push_back(Format(L"%s: %s", name, value));
}

THttpResult Run(THttpRequest request, TStream& reply) {
    request.AcceptCompressed = true;
    AddHeader(request, L"Accept-Language",
              UserLocaleInfo(LOCALE_SISO639LANGNAME) + L"-" + UserLocaleInfo(LOCALE_SISO3166CTRYNAME));
    THttpResult result{THttpError::Aborted, L"The request could not be started"};
    Guarded([&] { result = Fetch(std::move(request), reply); });
    return result;
}

bool StaysInForm(wchar_t c) {
    return IsLetter(c) || IsDigit(c) || std::wstring_view(L"*-._").find(c) != std::wstring_view::npos;
}

// A character is one code unit, or a surrogate pair.
std::wstring EncodeFormCharacter(std::wstring_view character) {
    const wchar_t first = character.front();
    if (first == L' ')
        return L"+";
    if (StaysInForm(first))
        return {first};
    if (character.size() == 1 && (IS_HIGH_SURROGATE(first) || IS_LOW_SURROGATE(first)))
        return Format(L"&#%d;", int{first}); // Half a pair has no form in UTF-8.

    std::wstring escapes;
    for (const char byte : ToUtf8(character))
        escapes += L"%" + IntToHex(static_cast<std::uint8_t>(byte), 2);
    return escapes;
}

} // namespace

THttpResult HttpCliGet(std::wstring_view url, TStream& reply, std::chrono::seconds timeOut, std::wstring_view accept) {
    THttpRequest request{.Url = std::wstring(url), .TimeOut = timeOut};
    AddHeader(request, L"Accept", accept);
    return Run(std::move(request), reply);
}

std::wstring HttpCliGetString(std::wstring_view url, std::chrono::seconds timeOut, std::wstring_view accept) {
    TMemoryStream reply;
    return HttpCliGet(url, reply, timeOut, accept).Succeeded() ? DecodeTextFile(reply.Bytes(), kUtf8CodePage) : L"";
}

THttpResult HttpCliPost(std::wstring_view url, TStream& send, TStream& reply, std::chrono::seconds timeOut,
                        std::wstring_view referer, std::wstring_view contentType) {
    send.SetPosition(0);
    THttpRequest request{.Url = std::wstring(url), .Body = send.ReadToEnd(), .TimeOut = timeOut};
    AddHeader(request, L"Referer", referer);
    AddHeader(request, L"Content-Type", contentType);
    return Run(std::move(request), reply);
}

std::optional<std::wstring> HttpCliPostString(std::wstring_view url, TByteView form, std::chrono::seconds timeOut) {
    TMemoryStream send(form);
    TMemoryStream reply;
    if (!HttpCliPost(url, send, reply, timeOut).Succeeded())
        return std::nullopt;
    return DecodeTextFile(reply.Bytes(), kUtf8CodePage);
}

std::optional<std::chrono::seconds> TimeOutBefore(const TDeadline& deadline, std::chrono::seconds longest) {
    if (!deadline)
        return longest;
    const auto left = std::chrono::floor<std::chrono::seconds>(*deadline - std::chrono::steady_clock::now());
    if (left < std::chrono::seconds(1))
        return std::nullopt; // A time-out of nothing would be none at all.
    return std::min(left, longest);
}

std::wstring EncodeFormValue(std::wstring_view text) {
    std::wstring encoded;
    while (!text.empty()) {
        const std::size_t length = text.size() > 1 && IS_SURROGATE_PAIR(text[0], text[1]) ? 2 : 1;
        encoded += EncodeFormCharacter(text.substr(0, length));
        text.remove_prefix(length);
    }
    return encoded;
}

std::wstring EncodeFormParams(std::span<const std::wstring> lines) {
    TTexts encoded;
    for (const std::wstring& line : lines) {
        const auto field = SplitNameValue(line);
        encoded.push_back(field ? EncodeFormValue(field->Name) + L"=" + EncodeFormValue(field->Value)
                                : EncodeFormValue(line));
    }
    return Join(encoded, L"&");
}

void WriteAsciiStringToStream(TStream& stream, std::wstring_view text) {
    TBytes bytes(text.size());
    std::ranges::transform(text, bytes.begin(), [](wchar_t c) { return static_cast<std::uint8_t>(c < 128 ? c : '?'); });
    stream.Write(bytes);
}

} // namespace vexo
