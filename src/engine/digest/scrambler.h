#pragma once

// Hides the backup-host lists and their cache from a casual look: a cyclic XOR, then Base64. This is no encryption.

#include "base/stream.h"

#include <string>
#include <string_view>

namespace vexo {

// Of the whole stream, whose own bytes are left scrambled.
std::wstring EncodeScrambledStream(TMemoryStream& stream);

// Texts travel as UTF-8.
std::wstring EncodeScrambledText(std::wstring_view text);
std::wstring DecodeScrambledText(std::wstring_view scrambled);

} // namespace vexo
