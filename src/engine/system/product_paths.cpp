#include "engine/system/product_paths.h"

#include "base/win32.h"

#include "base/files.h"
#include "base/format.h"
#include "base/path.h"
#include "engine/ini/ini_file.h"
#include "engine/system/folders.h"
#include "engine/system/registry.h"

#include <shlobj.h>

namespace vexo {
namespace {

template <const TProductNames& Names>
TProductPaths& PathsOfThisRun() {
    static TProductPaths paths(Names);
    return paths;
}

} // namespace

std::wstring TProductPaths::InstallPath() const {
    const std::wstring location = ReadRegistryString(
        HKEY_LOCAL_MACHINE, std::wstring(kUninstallKeys).append(FNames.UninstallKey), L"InstallLocation");
    return location.empty() ? Format(L"%s\\%s\\", GetSpecialFolderPath(CSIDL_PROGRAM_FILES), FNames.Folder)
                            : WithTrailingBackslash(location);
}

bool TProductPaths::IsBeta() {
    if (!FBeta) {
        if (const std::wstring marker = InstallPath() + L"Update\\Update.ini"; FileExists(marker))
            FBeta = TIniFile(marker).ReadInteger(L"Beta", FNames.BetaKey) == 1;
    }
    return FBeta.value_or(false);
}

std::wstring TProductPaths::AppDataPath() {
    return Format(L"%s\\%s%s\\", GetSpecialFolderPath(CSIDL_APPDATA), FNames.Folder, IsBeta() ? L" Beta" : L"");
}

std::wstring GetKVRInstallPath() {
    return PathsOfThisRun<kKVRNames>().InstallPath();
}

bool GetKVRBetaFlag() {
    return PathsOfThisRun<kKVRNames>().IsBeta();
}

std::wstring GetKVRAppDataPath() {
    return PathsOfThisRun<kKVRNames>().AppDataPath();
}

std::wstring GetZQVInstallPath() {
    return PathsOfThisRun<kZQVNames>().InstallPath();
}

bool GetZQVBetaFlag() {
    return PathsOfThisRun<kZQVNames>().IsBeta();
}

std::wstring GetZQVAppDataPath() {
    return PathsOfThisRun<kZQVNames>().AppDataPath();
}

} // namespace vexo
