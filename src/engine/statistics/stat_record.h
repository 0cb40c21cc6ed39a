#pragma once

// A statistics record as the server wants it: JSON, encrypted, in a form field. Any thread may call these. They throw
// when the TLS libraries, which have the cipher, cannot be loaded.

#include "base/bytes.h"

#include <string>
#include <string_view>

namespace vexo {

enum class TAesKeySize { Bits128 = 0, Bits192 = 1, Bits256 = 2 };
enum class TAesMode { Ecb = 0, Cbc = 1 };
enum class TCipherText { Base64Lines, Hexadecimal };

struct TAesOptions {
    TAesKeySize KeySize = TAesKeySize::Bits256;
    TCipherText Form = TCipherText::Base64Lines;
    TAesMode Mode = TAesMode::Ecb;
    std::string_view Vector;
};

// Of the text's UTF-8 bytes, padded by PKCS#7. Key and vector are cut or filled with zeros to fit.
std::wstring AESEncryptString(std::wstring_view text, TByteView key, const TAesOptions& options = {});

// From "name=value" items joined by "&": an object of the token as "timestamp", then the fields as strings.
std::wstring BuildStatRecord(std::wstring_view fields, std::wstring_view token);
// Base64 on one line. The key is given in Base64 too.
std::wstring EncryptStatBody(std::wstring_view json, std::wstring_view key);
// The body of the request.
std::string BuildStatPayload(std::wstring_view fields, std::wstring_view token, std::wstring_view key);

} // namespace vexo
