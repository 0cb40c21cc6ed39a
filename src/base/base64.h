#pragma once

#include "base/bytes.h"

#include <string>
#include <string_view>

namespace vexo {

// The standard alphabet, padded, on one line.
std::string EncodeBase64(TByteView bytes);
// Never fails: characters outside the alphabet are skipped.
TBytes DecodeBase64(std::string_view text);

} // namespace vexo
