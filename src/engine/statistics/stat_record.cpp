#include "engine/statistics/stat_record.h"

#include "base/base64.h"
#include "base/debug.h"
#include "base/encoding.h"
#include "base/exception.h"
#include "base/numbers.h"
#include "base/string_list.h"
#include "base/text.h"
#include "engine/digest/aes.h"
#include "engine/json/json_value.h"
#include "net/tls_libraries.h"

#include <algorithm>
#include <functional>
#include <span>

namespace vexo {
namespace {

TBytes Fitted(TByteView bytes, std::size_t size) {
    TBytes fitted = ToBytes(bytes);
    fitted.resize(size);
    return fitted;
}

void EncryptChained(TByteView key, TByteView vector, std::span<std::uint8_t> blocks) {
    for (TByteView previous = vector; !blocks.empty(); blocks = blocks.subspan(kAesBlockSize)) {
        const std::span<std::uint8_t> block = blocks.first(kAesBlockSize);
        std::ranges::transform(block, previous, block.begin(), std::bit_xor<std::uint8_t>());
        ApplyAes(TAesDirection::Encrypt, key, block);
        previous = block;
    }
}

std::wstring Base64Lines(TByteView bytes) {
    constexpr std::size_t kLineLength = 76;
    const std::wstring text = FromUtf8(EncodeBase64(bytes));
    TTexts lines;
    for (std::size_t start = 0; start < text.size(); start += kLineLength)
        lines.push_back(text.substr(start, kLineLength));
    return Join(lines, L"\r\n");
}

// Items end at "&" or a blank, unless they stand in double quotes; in those, a doubled quote is a quote.
TTexts SplitFields(std::wstring_view fields) {
    TTexts items(1);
    bool quoted = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const wchar_t c = fields[i];
        if (quoted && fields.substr(i).starts_with(L"\"\""))
            items.back() += fields[i++];
        else if (c == L'"' && (quoted || items.back().empty()))
            quoted = !quoted;
        else if (!quoted && (c == L'&' || c <= L' '))
            items.emplace_back();
        else
            items.back() += c;
    }
    return items;
}

} // namespace

std::wstring AESEncryptString(std::wstring_view text, TByteView key, const TAesOptions& options) {
    if (!LoadTlsLibraries())
        throw Exception(L"AES is not available");
    TBytes bytes = ToBytes(AsBytes(ToUtf8(text)));
    const std::size_t padding = kAesBlockSize - bytes.size() % kAesBlockSize;
    bytes.insert(bytes.end(), padding, static_cast<std::uint8_t>(padding));

    const TBytes fittedKey = Fitted(key, 16 + 8 * static_cast<std::size_t>(options.KeySize));
    if (options.Mode == TAesMode::Cbc)
        EncryptChained(fittedKey, Fitted(AsBytes(options.Vector), kAesBlockSize), bytes);
    else
        ApplyAes(TAesDirection::Encrypt, fittedKey, bytes);
    return options.Form == TCipherText::Hexadecimal ? UpperCase(BytesToHex(bytes)) : Base64Lines(bytes);
}

std::wstring BuildStatRecord(std::wstring_view fields, std::wstring_view token) {
    std::wstring json = L"{\"timestamp\":" + QuoteJson(token);
    for (const std::wstring& item : SplitFields(fields)) {
        if (const auto field = SplitNameValue(item))
            json += L"," + QuoteJson(field->Name) + L":" + QuoteJson(field->Value);
    }
    return json + L"}";
}

std::wstring EncryptStatBody(std::wstring_view json, std::wstring_view key) {
    std::wstring body = ReplaceAll(AESEncryptString(FromAnsi(ToAnsi(json)), DecodeBase64(ToUtf8(key))), L"\r\n", L"");
    DebugOutput(L"Signed_Body:" + body);
    return body;
}

std::string BuildStatPayload(std::wstring_view fields, std::wstring_view token, std::wstring_view key) {
    std::wstring payload = L"data=";
    for (const wchar_t c : EncryptStatBody(BuildStatRecord(fields, token), key))
        payload += IsLetter(c) || IsDigit(c) ? std::wstring{c} : L"%" + LowerCase(IntToHex(c, 2));
    return ToUtf8(payload);
}

} // namespace vexo
