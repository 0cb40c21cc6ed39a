#include "base/files.h"

#include "base/file_stream.h"
#include "base/format.h"
#include "base/os_error.h"
#include "base/path.h"

namespace vexo {
namespace {

// How Windows refuses the replace while another program has the file open without letting others delete it. Virus
// scanners and the indexer do that for a moment after each write.
bool IsHeldOpen(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

// Waits out such a moment, for half a second at most.
bool MoveOver(const std::wstring& draftPath, const std::wstring& path) {
    constexpr int kWaits = 10;
    constexpr DWORD kWaitMs = 50;
    for (int wait = 0;; ++wait) {
        if (MoveFileExW(draftPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        if (wait == kWaits || !IsHeldOpen(GetLastError()))
            return false;
        Sleep(kWaitMs);
    }
}

} // namespace

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ForceDirectories(const std::wstring& path) {
    if (DirectoryExists(path))
        return true;
    const std::wstring parent = ExtractFileDir(WithoutTrailingBackslash(path));
    if (!parent.empty() && parent.size() < path.size() && !ForceDirectories(parent))
        return false;
    if (CreateDirectoryW(path.c_str(), nullptr))
        return true;
    // Another may have made it meanwhile. The look leaves its own error, which would hide why the creation failed.
    const DWORD error = GetLastError();
    if (DirectoryExists(path))
        return true;
    SetLastError(error);
    return false;
}

TBytes LoadFile(const std::wstring& path) {
    return TFileStream(path, TFileMode::Read, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE).ReadToEnd();
}

void SaveFile(const std::wstring& path, TByteView bytes) {
    // The draft is always a new file, so a link that someone left under its name is never written through.
    const std::wstring draftPath = Format(L"%s.%x.new", path, GetCurrentThreadId());
    DeleteFileW(draftPath.c_str());
    try {
        {
            TFileStream draft(draftPath, TFileMode::CreateNew, 0);
            draft.Write(bytes);
            draft.Flush();
        }
        if (!MoveOver(draftPath, path))
            throw EOSError(L"Cannot replace the file");
    } catch (...) {
        DeleteFileW(draftPath.c_str());
        throw;
    }
}

} // namespace vexo
