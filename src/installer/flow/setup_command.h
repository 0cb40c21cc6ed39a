#pragma once

// The switches that make the product's setup run silently. No folder or campaign text can add or break one.

#include "installer/flow/user_config.h"

#include <string>
#include <string_view>

namespace vexo {

// For a downloaded setup, whose campaign values the installer has written itself.
std::wstring DownloadedSetupSwitches(const TInstallChoices& choices);

// For a setup that the command line named, which gets the installer's "/insur=" argument, if any.
std::wstring LocalSetupSwitches(const TInstallChoices& choices, std::wstring_view insurParam);

} // namespace vexo
