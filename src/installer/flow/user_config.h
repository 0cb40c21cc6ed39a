#pragma once

// The user's choices, kept in the product's own Main.ini. Failures are ignored, and a file that could not be read is
// never written: it holds the product's settings too.

#include <optional>
#include <string>

namespace vexo {

struct TInstallChoices {
    std::wstring InstallPath;
    bool DesktopIcon = true;
    bool TaskbarIcon = true;
};

// Nothing without a Main.ini.
std::optional<TInstallChoices> LoadUserConfig();
void SaveUserConfig(const TInstallChoices& choices);

// In the product's spelling, such as "Portuguese(PT-BR)".
std::optional<std::wstring> LoadSavedLanguage();
void SaveLanguage(std::wstring_view language);

} // namespace vexo
