#pragma once

// Finds installed software by rules: an INI text whose sections pick registry keys, by their publisher in Windows'
// uninstall list or by their path, and whose keys are expressions over the values there.

#include "base/win32.h"

#include <string_view>

namespace vexo {

// True when a rule matches. A malformed rule ends the scan that it is met in, and never throws.
bool DetectionEx(std::wstring_view rules);

// Null for a name like none of "HKEY_LOCAL_MACHINE" and its kin.
HKEY RootKeyByName(std::wstring_view name);

} // namespace vexo
