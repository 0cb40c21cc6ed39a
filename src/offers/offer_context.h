#pragma once

#include "engine/system/settings.h"

#include <string>

namespace vexo {

// Who makes the offers. Each thread that works for the offer engine has a copy.
struct TOfferContext {
    std::wstring ProductCode;
    // A display name, such as "Portuguese(PT-BR)".
    std::wstring Language;
    std::wstring InstallerVersion;
    TSettings Settings;
    // The run's protected folder; ends in a backslash.
    std::wstring TemporaryPath;
};

} // namespace vexo
