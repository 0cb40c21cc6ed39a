#pragma once

#include "base/base64.h"
#include "base/encoding.h"
#include "engine/json/json_value.h"

#include <optional>
#include <string_view>
#include <utility>

namespace vexo {

// The offer INI carries its JSON as Base64 of UTF-8. Throws EJsonError.
inline TJsonValue DecodeOfferJson(std::wstring_view text) {
    const TBytes bytes = DecodeBase64(ToUtf8(text));
    std::optional<TJsonValue> json = TJsonValue::Parse(FromUtf8(AsChars(bytes)));
    if (!json)
        throw EJsonError(L"The offer INI holds damaged JSON");
    return std::move(*json);
}

} // namespace vexo
