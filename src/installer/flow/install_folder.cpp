#include "installer/flow/install_folder.h"

#include "base/exception.h"
#include "base/format.h"
#include "base/path.h"
#include "base/text.h"
#include "engine/system/app_frame.h"
#include "engine/system/product_paths.h"
#include "engine/system/registry.h"
#include "installer/product.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr std::wstring_view kForbiddenInPaths = L"/*?\"<>|;";

} // namespace

TInstalledPath GetInstalledPath() {
    TInstalledPath installed;
    Guarded([&] {
        TRegistry registry(HKEY_LOCAL_MACHINE);
        installed.Locked = registry.OpenKeyReadOnly(
            Format(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%s", kKVRNames.UninstallKey));
        if (installed.Locked)
            installed.Path = registry.ReadString(L"InstallLocation");
    });
    installed.Path = installed.Path.empty() ? WithProductFolder(TAppFrame::GetFolderPath(TFolder::ProgramFiles64))
                                            : WithTrailingBackslash(installed.Path);
    return installed;
}

std::wstring WithProductFolder(std::wstring_view folder) {
    const std::wstring path = WithTrailingBackslash(folder);
    const bool hasIt = SameText(ExtractFileName(WithoutTrailingBackslash(path)), kProductName);
    return hasIt ? path : path + WithTrailingBackslash(kProductName);
}

std::wstring TrimPathParts(std::wstring_view path) {
    TTexts parts = Split(path, L'\\');
    std::ranges::transform(parts, parts.begin(), Trim);
    return Join(parts, L"\\");
}

bool IsValidPathSyntax(std::wstring_view path) {
    return path.find_first_of(kForbiddenInPaths) == std::wstring_view::npos;
}

// "C:Games" would be a folder below whatever the current one of drive C: happens to be.
bool IsFolderOnFixedDrive(std::wstring_view path, const TDrives& drives) {
    return drives.IsFixed(path) && (path.size() == 2 || path[2] == L'\\');
}

bool IsAcceptableFolder(std::wstring_view path, const TDrives& drives) {
    return IsValidPathSyntax(path) && IsFolderOnFixedDrive(path, drives);
}

bool IsRefusedWhenTyped(wchar_t c) {
    return c == L'.' || !IsValidPathSyntax({&c, 1});
}

std::wstring CutAtRefusedCharacter(std::wstring_view before, std::wstring_view after) {
    const auto [oldStart, newStart] = std::ranges::mismatch(before, after);
    const auto newEnd =
        std::mismatch(after.rbegin(), std::reverse_iterator(newStart), before.rbegin(), std::reverse_iterator(oldStart))
            .first.base();
    const auto refused = std::find_if(newStart, newEnd, IsRefusedWhenTyped);
    return {after.begin(), refused != newEnd ? refused : after.end()};
}

void RemoveEmptyFolder(std::wstring_view folder) {
    const std::wstring path = WithoutTrailingBackslash(folder);
    // The folder comes from a file that the user's programs can write, and this runs as administrator.
    if (!SameText(ExtractFileName(path), kProductName))
        return;
    // Windows would remove a junction however full its target is.
    if (!(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT))
        RemoveDirectoryW(path.c_str());
}

} // namespace vexo
