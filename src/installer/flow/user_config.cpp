#include "installer/flow/user_config.h"

#include "base/files.h"
#include "engine/ini/safe_ini_file.h"
#include "engine/system/product_paths.h"

namespace vexo {
namespace {

constexpr std::wstring_view kInstall = L"Install";

std::wstring MainIniPath() {
    return GetKVRAppDataPath() + L"Main.ini";
}

} // namespace

std::optional<TInstallChoices> LoadUserConfig() {
    if (!FileExists(MainIniPath()))
        return std::nullopt;
    const TSafeIniFile ini(MainIniPath());
    return TInstallChoices{.InstallPath = ini.ReadString(kInstall, L"InstallPath"),
                           .DesktopIcon = ini.ReadBool(kInstall, L"Deskicon", true),
                           .TaskbarIcon = ini.ReadBool(kInstall, L"Taskicon", true)};
}

// The file saves itself when it goes out of scope, provided that it was read.
void SaveUserConfig(const TInstallChoices& choices) {
    TSafeIniFile ini(MainIniPath());
    ini.WriteString(kInstall, L"InstallPath", choices.InstallPath);
    ini.WriteBool(kInstall, L"Deskicon", choices.DesktopIcon);
    ini.WriteBool(kInstall, L"Taskicon", choices.TaskbarIcon);
}

std::optional<std::wstring> LoadSavedLanguage() {
    if (!FileExists(MainIniPath()))
        return std::nullopt;
    std::wstring language = TSafeIniFile(MainIniPath()).ReadString(L"Main", L"Language");
    return language.size() > 1 ? std::optional(std::move(language)) : std::nullopt;
}

void SaveLanguage(std::wstring_view language) {
    TSafeIniFile(MainIniPath()).WriteString(L"Main", L"Language", language);
}

} // namespace vexo
