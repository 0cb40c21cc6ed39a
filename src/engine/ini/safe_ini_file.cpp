#include "engine/ini/safe_ini_file.h"

#include "base/encoding.h"
#include "base/files.h"
#include "base/format.h"
#include "base/handle.h"
#include "base/os_error.h"
#include "base/path.h"

#include <utility>

namespace vexo {
namespace {

// Runs an action and gives the error code of its failure, or 0.
DWORD ErrorOf(const auto& action) {
    constexpr DWORD kUnknownError = 1;
    try {
        action();
        return ERROR_SUCCESS;
    } catch (const EOSError& error) {
        return error.ErrorCode() != ERROR_SUCCESS ? error.ErrorCode() : kUnknownError;
    } catch (const std::exception&) {
        return kUnknownError;
    }
}

void CreateIfMissing(const std::wstring& fileName) {
    ForceFolder(ExtractFileDir(fileName));
    const TKernelHandle file(CreateFileW(fileName.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                         CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
}

void SaveKeepingAttributes(const std::wstring& fileName, TByteView bytes) {
    constexpr DWORD kKept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD attributes = GetFileAttributesW(fileName.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & kKept))
        return SaveFile(fileName, bytes);

    SetFileAttributesW(fileName.c_str(), FILE_ATTRIBUTE_NORMAL);
    const TScopeExit restore([&] { SetFileAttributesW(fileName.c_str(), attributes); });
    SaveFile(fileName, bytes);
}

} // namespace

TSafeIniFile::TSafeIniFile(std::wstring fileName) : FFileName(std::move(fileName)) {
    if (FFileName.empty())
        return;
    LoadFromFile(FFileName);
    FLoadFailed = FLastError != ERROR_SUCCESS;
    MarkSaved();
    if (!FLoadFailed)
        FLastError = ErrorOf([&] { CreateIfMissing(FFileName); });
}

TSafeIniFile::~TSafeIniFile() {
    if (Modified() && !FLoadFailed)
        UpdateFile();
}

void TSafeIniFile::LoadFromFile(const std::wstring& fileName) {
    SetStrings({});
    FLastError = ErrorOf([&] { SetStrings(SplitLines(DecodeTextFile(LoadFile(fileName)))); });
    // Only these two prove that there is nothing to lose; a file that cannot be seen may still be there.
    if (FLastError == ERROR_FILE_NOT_FOUND || FLastError == ERROR_PATH_NOT_FOUND)
        FLastError = ERROR_SUCCESS;
}

bool TSafeIniFile::SaveToFile(const std::wstring& fileName) {
    FLastError = ErrorOf([&] {
        ForceFolder(ExtractFileDir(fileName));
        SaveKeepingAttributes(fileName, EncodeTextFile(Text()));
    });
    return FLastError == ERROR_SUCCESS;
}

bool TSafeIniFile::UpdateFile() {
    if (FFileName.empty() || !SaveToFile(FFileName))
        return false;
    MarkSaved();
    return true;
}

void ForceFolder(const std::wstring& folder) {
    if (folder.empty())
        return;
    // A folder of that name may be on its way out, or a scanner may hold its parent for a moment.
    constexpr int kAttempts = 101;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (ForceDirectories(folder))
            return;
    }
    const DWORD error = GetLastError();
    throw EOSError(Format(L"Unable to create directory \"%s\"", folder), error);
}

} // namespace vexo
