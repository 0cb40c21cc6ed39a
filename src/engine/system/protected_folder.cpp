#include "engine/system/protected_folder.h"

#include "base/files.h"
#include "base/format.h"
#include "base/os_error.h"
#include "base/path.h"
#include "engine/system/folder_rights.h"
#include "engine/system/folders.h"

#include <aclapi.h>
#include <shlobj.h>

#include <optional>
#include <span>

namespace vexo {
namespace {

constexpr SECURITY_INFORMATION kOwnerAndList = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;

[[noreturn]] void ThrowUnsafe(const std::wstring& path, DWORD reason) {
    throw EOSError(Format(L"Cannot protect folder \"%s\"", path), reason);
}

// The start of a path that other users have no say in. An administrator may well have moved it with a link.
std::wstring TrustedRootOf(const std::wstring& path) {
    for (const std::wstring& folder : {GetTempDir(), GetSpecialFolderPath(CSIDL_COMMON_APPDATA)}) {
        if (std::wstring root = WithTrailingBackslash(folder); !folder.empty() && StartsWithText(path, root))
            return root;
    }
    return ExtractFileDrive(path) + L'\\';
}

bool CanBeTrusted(const TFolderEntry& folder) {
    TSecurityDescriptor rights;
    return !folder.IsLink() &&
           GetSecurityInfo(folder.Handle(), SE_FILE_OBJECT, kOwnerAndList, nullptr, nullptr, nullptr, nullptr,
                           rights.Put()) == ERROR_SUCCESS &&
           OnlyTrustedCanWrite(rights.Get());
}

// Opens or makes the folder; nothing when what is there under its name cannot be trusted.
std::optional<TFolderEntry> TryToClaim(const TFolderEntry& parent, const std::wstring& name) {
    const TSecurityDescriptor rights = ProtectedFolderRights();
    std::optional<TFolderEntry> folder;
    Guarded([&] { folder = parent.OpenFolder(name, READ_CONTROL | WRITE_DAC | WRITE_OWNER, rights.Get()); });
    // A folder that was there already gets our rights too, which shuts out the user's own unelevated programs.
    if (folder && CanBeTrusted(*folder) && SetKernelObjectSecurity(folder->Handle(), kOwnerAndList, rights.Get()))
        return folder;
    return std::nullopt;
}

} // namespace

TProtectedFolder::TProtectedFolder(std::wstring_view path) : FPath(WithTrailingBackslash(path)) {
    const std::wstring root = TrustedRootOf(FPath);
    TTexts names = StartsWithText(FPath, root) ? Split(FPath.substr(root.size()), L'\\') : TTexts();
    std::erase(names, L"");
    if (names.empty() || ExtractFileDrive(FPath).empty())
        ThrowUnsafe(FPath, ERROR_BAD_PATHNAME);

    ForceDirectories(root);
    FHeldFolders.push_back(TFolderEntry::OpenRoot(root));
    for (const std::wstring& name : std::span(names).first(names.size() - 1)) {
        FHeldFolders.push_back(FHeldFolders.back().OpenFolder(name));
        RefuseLinkedParents();
    }

    // New rights would not take away the handles that another user has open, so a doubtful folder must go altogether.
    auto folder = TryToClaim(FHeldFolders.back(), names.back());
    if (!folder) {
        FHeldFolders.back().Remove(names.back());
        folder = TryToClaim(FHeldFolders.back(), names.back());
    }
    if (!folder)
        ThrowUnsafe(FPath, ERROR_ACCESS_DENIED);
    // Until now a parent may have been empty, and an empty folder can be turned into a link even while it is held.
    RefuseLinkedParents();
    FHeldFolders.push_back(std::move(*folder));
}

TFileStream TProtectedFolder::HoldFile(std::wstring_view name) const {
    return {FPath + std::wstring(name), TFileMode::Read, FILE_SHARE_READ};
}

void TProtectedFolder::RefuseLinkedParents() const {
    for (const TFolderEntry& parent : std::span(FHeldFolders).subspan(1)) {
        if (parent.IsLink())
            ThrowUnsafe(FPath, ERROR_CANT_ACCESS_FILE);
    }
}

} // namespace vexo
