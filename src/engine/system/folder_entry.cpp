#include "engine/system/folder_entry.h"

#include "base/format.h"
#include "base/os_error.h"
#include "base/path.h"
#include "base/system_library.h"
#include "engine/system/windows_info.h"

#include <winternl.h>

#include <span>
#include <vector>

namespace vexo {
namespace {

// Windows heeds the sharing of a handle only when it may read, write or delete.
constexpr ACCESS_MASK kHoldAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

[[noreturn]] void ThrowCannotOpen(const std::wstring& path) {
    const DWORD error = GetLastError();
    throw EOSError(Format(L"Cannot open folder \"%s\"", path), error);
}

} // namespace

TFolderEntry TFolderEntry::OpenRoot(const std::wstring& path) {
    TKernelHandle handle(
        CreateFileW(path.c_str(), kHoldAccess, kSharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle)
        ThrowCannotOpen(path);
    return {std::move(handle), path};
}

TFolderEntry TFolderEntry::OpenFolder(const std::wstring& name, ACCESS_MASK extraAccess,
                                      PSECURITY_DESCRIPTOR rights) const {
    TFolderEntry folder = Open(name, kHoldAccess | extraAccess, FILE_OPEN_IF, FILE_DIRECTORY_FILE, rights);
    if (!folder.FHandle)
        ThrowCannotOpen(folder.FPath);
    return folder;
}

TFolderEntry TFolderEntry::KeepFromBeingEmpty() const {
    TFolderEntry file = Open(CreateGuidString() + L".tmp", FILE_READ_DATA | DELETE | SYNCHRONIZE, FILE_CREATE,
                             FILE_NON_DIRECTORY_FILE | FILE_DELETE_ON_CLOSE, nullptr);
    if (!file.FHandle)
        ThrowCannotOpen(FPath);
    return file;
}

TFolderEntry TFolderEntry::Open(const std::wstring& name, ACCESS_MASK access, ULONG disposition, ULONG options,
                                PSECURITY_DESCRIPTOR rights) const {
    // Win32 has no call that opens a name below a handle.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto* createFile = FindEntryPoint<decltype(NtCreateFile)>(ntdll, "NtCreateFile");
    auto* errorOfStatus = FindEntryPoint<decltype(RtlNtStatusToDosError)>(ntdll, "RtlNtStatusToDosError");

    const auto size = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    UNICODE_STRING objectName{size, size, const_cast<wchar_t*>(name.data())};
    OBJECT_ATTRIBUTES object{.Length = sizeof object,
                             .RootDirectory = Handle(),
                             .ObjectName = &objectName,
                             .Attributes = OBJ_CASE_INSENSITIVE,
                             .SecurityDescriptor = rights};
    IO_STATUS_BLOCK outcome{};
    TFolderEntry entry({}, WithTrailingBackslash(FPath) + name);
    const NTSTATUS status =
        createFile(entry.FHandle.Put(), access, &object, &outcome, nullptr, FILE_ATTRIBUTE_NORMAL, kSharing,
                   disposition, options | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
    SetLastError(errorOfStatus(status));
    return entry;
}

void TFolderEntry::Remove(const std::wstring& name, int depth) const {
    // Somebody else chooses how deep the folders go, and our stack is finite.
    constexpr int kMostDepth = 64;
    const TFolderEntry entry = Open(name, kHoldAccess | DELETE, FILE_OPEN, 0, nullptr);
    if (!entry.FHandle)
        return;
    if (!entry.IsLink() && depth < kMostDepth) {
        for (const std::wstring& child : entry.Names())
            entry.Remove(child, depth + 1);
    }
    LiftReadOnly(name);
    FILE_DISPOSITION_INFO disposition{TRUE};
    SetFileInformationByHandle(entry.Handle(), FileDispositionInfo, &disposition, sizeof disposition);
}

// Windows deletes nothing that is read-only. A file that has a second name, perhaps somebody else's, is left as it is.
void TFolderEntry::LiftReadOnly(const std::wstring& name) const {
    const TFolderEntry entry =
        Open(name, FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | SYNCHRONIZE, FILE_OPEN, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(entry.Handle(), &info) || !(info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ||
        info.nNumberOfLinks > 1 || entry.IsLink())
        return;
    FILE_BASIC_INFO plain{.FileAttributes = FILE_ATTRIBUTE_NORMAL};
    SetFileInformationByHandle(entry.Handle(), FileBasicInfo, &plain, sizeof plain);
}

TTexts TFolderEntry::Names() const {
    TTexts names;
    std::vector<FILE_ID_BOTH_DIR_INFO> buffer(512); // for its alignment: the records in it vary in length
    const auto size = static_cast<DWORD>(std::span(buffer).size_bytes());
    for (auto query = FileIdBothDirectoryRestartInfo;
         GetFileInformationByHandleEx(Handle(), query, buffer.data(), size); query = FileIdBothDirectoryInfo) {
        for (const auto* next = reinterpret_cast<const std::byte*>(buffer.data()); next;) {
            const auto& record = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(next);
            const std::wstring_view name(record.FileName, record.FileNameLength / sizeof(wchar_t));
            if (name != L"." && name != L"..")
                names.emplace_back(name);
            next = record.NextEntryOffset != 0 ? next + record.NextEntryOffset : nullptr;
        }
    }
    return names;
}

bool TFolderEntry::IsLink() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(Handle(), &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;
    // Wine tells of its links only by name.
    const DWORD attributes = GetFileAttributesW(FPath.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace vexo
