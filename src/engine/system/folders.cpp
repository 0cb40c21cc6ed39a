#include "engine/system/folders.h"

#include "base/win32.h"

#include "base/handle.h"
#include "base/path.h"
#include "base/text.h"
#include "engine/system/windows_info.h"

#include <shlobj.h>

#include <array>

namespace vexo {
namespace {

// For the functions that fill a buffer and give the length, or the room they need when the buffer is too short.
std::wstring ReadPath(const auto& read) {
    std::array<wchar_t, MAX_PATH + 1> buffer{};
    const std::size_t length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
    return length < buffer.size() ? std::wstring(buffer.data(), length) : L"";
}

int As32BitProgramSeesIt(int csidl) {
    if (csidl == CSIDL_PROGRAM_FILES && IsWow64())
        return CSIDL_PROGRAM_FILESX86;
    if (csidl == CSIDL_PROGRAM_FILES_COMMON && IsWow64())
        return CSIDL_PROGRAM_FILES_COMMONX86;
    return csidl;
}

std::wstring FolderFromEnvironment(int csidl) {
    const auto variable = [](const wchar_t* name) {
        return Trim(ReadPath([&](wchar_t* buffer, DWORD room) { return GetEnvironmentVariableW(name, buffer, room); }));
    };
    switch (csidl) {
    case CSIDL_APPDATA: return variable(L"APPDATA");
    case CSIDL_LOCAL_APPDATA: return variable(L"LOCALAPPDATA");
    case CSIDL_COMMON_APPDATA: return variable(L"ProgramData");
    case CSIDL_PROFILE: return variable(L"USERPROFILE");
    case CSIDL_PROGRAM_FILES: return variable(IsWow64() ? L"ProgramFiles(x86)" : L"ProgramFiles");
    case CSIDL_PROGRAM_FILES_COMMON: return variable(IsWow64() ? L"CommonProgramFiles(x86)" : L"CommonProgramFiles");
    default: return {};
    }
}

} // namespace

std::wstring GetWindowsDir() {
    return ReadPath(GetWindowsDirectoryW);
}

std::wstring GetSystemDir() {
    return ReadPath(GetSystemDirectoryW);
}

std::wstring GetTempDir() {
    return ReadPath([](wchar_t* buffer, DWORD room) { return GetTempPathW(room, buffer); });
}

std::wstring GetShellFolder(int csidl) {
    std::array<wchar_t, MAX_PATH + 1> path{};
    return SHGetSpecialFolderPathW(nullptr, path.data(), As32BitProgramSeesIt(csidl), FALSE) ? path.data() : L"";
}

std::wstring GetSpecialFolderPath(int csidl) {
    if (std::wstring path = GetShellFolder(csidl); path.size() > 2)
        return path;
    if (std::wstring path = FolderFromEnvironment(csidl); !path.empty())
        return path;
    return DefaultFolderPath(csidl, ExtractFileDrive(GetSystemDir()));
}

std::wstring DefaultFolderPath(int csidl, const std::wstring& drive) {
    const bool sinceVista = GetReportedOSVersion().Major >= 6;
    const std::wstring profiles = drive + (sinceVista ? L"\\Users\\" : L"\\Documents and Settings\\");
    std::wstring profile = profiles + GetLoginUserName();
    std::wstring programFiles = drive + (IsWow64() ? L"\\Program Files (x86)" : L"\\Program Files");
    switch (csidl) {
    case CSIDL_APPDATA: return profile + (sinceVista ? L"\\AppData\\Roaming" : L"\\Application Data");
    case CSIDL_LOCAL_APPDATA:
        return profile + (sinceVista ? L"\\AppData\\Local" : L"\\Local Settings\\Application Data");
    case CSIDL_COMMON_APPDATA: return sinceVista ? drive + L"\\ProgramData" : profiles + L"All Users\\Application Data";
    case CSIDL_PROFILE: return profile;
    case CSIDL_PROGRAM_FILES: return programFiles;
    case CSIDL_PROGRAM_FILES_COMMON: return programFiles + L"\\Common Files";
    default: return {};
    }
}

std::int64_t GetFolderSize(const std::wstring& mask) {
    WIN32_FIND_DATAW entry{};
    const TUniqueHandle<HANDLE, FindClose> search(FindFirstFileW(mask.c_str(), &entry));
    std::int64_t total = 0;
    for (bool found = static_cast<bool>(search); found; found = FindNextFileW(search.Get(), &entry)) {
        total += std::int64_t{entry.nFileSizeHigh} << 32 | entry.nFileSizeLow;
        // Plain folders only, which leaves out links and so circles.
        if (entry.dwFileAttributes == FILE_ATTRIBUTE_DIRECTORY && entry.cFileName[0] != L'.')
            total += GetFolderSize(ExtractFilePath(mask) + entry.cFileName + L"\\*.*");
    }
    return total;
}

} // namespace vexo
