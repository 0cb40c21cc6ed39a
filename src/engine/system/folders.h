#pragma once

// Windows' own folders, as a 32-bit program sees them in either build. A folder that cannot be found is empty.

#include <cstdint>
#include <string>

namespace vexo {

// Only the temporary folder ends in a backslash.
std::wstring GetWindowsDir();
std::wstring GetSystemDir();
std::wstring GetTempDir();

// A folder by its CSIDL, as the shell has it.
std::wstring GetShellFolder(int csidl);
// The same, but the profile, application-data and program-files folders are worked out when the shell fails.
std::wstring GetSpecialFolderPath(int csidl);
// Where Windows normally puts one of those folders, below the given drive ("C:").
std::wstring DefaultFolderPath(int csidl, const std::wstring& drive);

// The bytes in all files that match a mask, and in the folders that match it. A plain file name gives that file's size.
std::int64_t GetFolderSize(const std::wstring& mask);

} // namespace vexo
