#include "engine/system/temporary_folder.h"

#include "base/exception.h"
#include "base/os_error.h"
#include "base/path.h"
#include "engine/system/folder_entry.h"
#include "engine/system/folders.h"
#include "engine/system/windows_info.h"

namespace vexo {
namespace {

constexpr std::wstring_view kPrefix = L"VexoInstaller-";

std::wstring RandomName() {
    const std::wstring guid = CreateGuidString();
    if (guid.empty())
        throw EOSError(L"Cannot name the temporary folder", ERROR_GEN_FAILURE);
    return std::wstring(kPrefix) + guid;
}

bool IsRunFolder(std::wstring_view name) {
    return name.starts_with(std::wstring(kPrefix) + L'{') && name.ends_with(L'}');
}

// A run that is still alive holds its folder, which therefore cannot be opened for removal.
void RemoveAbandonedFolders(const std::wstring& parentPath) noexcept {
    Guarded([&] {
        const TFolderEntry parent = TFolderEntry::OpenRoot(parentPath);
        for (const std::wstring& name : parent.Names()) {
            if (IsRunFolder(name))
                parent.Remove(name);
        }
    });
}

} // namespace

TTemporaryFolder::TTemporaryFolder() {
    // The user's own may be on a drive that is gone, or on one that keeps no rights, as RAM disks often do.
    if (!Guarded([&] { MakeIn(GetTempDir()); }))
        MakeIn(WithTrailingBackslash(GetWindowsDir()) + L"Temp\\");
}

void TTemporaryFolder::MakeIn(const std::wstring& parentPath) {
    FPath = parentPath + RandomName() + L'\\';
    FFolder.emplace(FPath);
    RemoveAbandonedFolders(parentPath);
}

void TTemporaryFolder::Remove() noexcept {
    FFolder.reset();
    Guarded([&] {
        const std::wstring folder = WithoutTrailingBackslash(FPath);
        TFolderEntry::OpenRoot(ExtractFilePath(folder)).Remove(ExtractFileName(folder));
    });
}

} // namespace vexo
