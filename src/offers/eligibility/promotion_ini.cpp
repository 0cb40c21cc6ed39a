#include "offers/eligibility/promotion_ini.h"

#include "base/exception.h"
#include "base/files.h"
#include "base/format.h"
#include "base/path.h"
#include "base/win32.h"
#include "engine/ini/safe_ini_file.h"
#include "engine/system/app_frame.h"
#include "engine/system/folder_entry.h"
#include "offers/code_lists.h"

namespace vexo {
namespace {

std::wstring KeyOf(std::wstring_view productCode) {
    return std::wstring(productCode) + L"_Install";
}

bool IsLink(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The maker's other programs write to the folder too, so its rights are left alone. It is held in place instead.
void UseIni(const std::wstring& path, const auto& action) {
    Guarded([&] {
        const std::wstring folderPath = ExtractFileDir(path);
        const TFolderEntry root = TFolderEntry::OpenRoot(ExtractFileDir(folderPath));
        const TFolderEntry folder = root.OpenFolder(ExtractFileName(folderPath));
        const auto refuseLinks = [&] {
            if (folder.IsLink() || IsLink(path))
                throw Exception(Format(L"The way to \"%s\" has a link in it", path));
        };
        refuseLinks();
        const TFolderEntry filler = folder.KeepFromBeingEmpty();
        refuseLinks();
        TSafeIniFile ini(path);
        action(ini);
    });
}

} // namespace

std::wstring GetPromotionIniPath(std::wstring_view productCode) {
    return TAppFrame::GetAppDataFolder(true) +
           (IsOwnBrand(productCode) ? LR"(\Vexo\vexopromotion.ini)" : LR"(\Ulmar\ulmarpromotion.ini)");
}

std::wstring ReadLastRecVer(std::wstring_view section, std::wstring_view productCode) {
    std::wstring version;
    if (const std::wstring path = GetPromotionIniPath(productCode); FileExists(path))
        UseIni(path, [&](const TSafeIniFile& ini) { version = ini.ReadString(section, KeyOf(productCode)); });
    return version;
}

void SaveRecommendedVersion(std::wstring_view version, std::wstring_view section, std::wstring_view productCode) {
    UseIni(GetPromotionIniPath(productCode),
           [&](TSafeIniFile& ini) { ini.WriteString(section, KeyOf(productCode), version); });
}

} // namespace vexo
