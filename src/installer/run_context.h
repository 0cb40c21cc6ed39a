#pragma once

#include "base/text.h"
#include "engine/system/settings.h"

#include <functional>
#include <string>

namespace vexo {

// What start-up has made for the main form. wWinMain owns it.
struct TRunContext {
    TSettings Settings;
    TTexts Arguments;
    // Empty when no safe folder could be made; there is then no HTTPS, and only a local setup can be installed.
    std::wstring TemporaryPath;
    // Tidies up and ends the process at once. It does not return.
    std::function<void()> EndProcess;
};

} // namespace vexo
