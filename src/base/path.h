#pragma once

// Windows paths as text. Nothing here looks at the disk.

#include <string>
#include <string_view>

namespace vexo {

// For "C:\Users\Ann\setup.exe" these give, in order: "C:", "C:\Users\Ann\", "C:\Users\Ann", "setup.exe" and ".exe".
// The drive of a network path is "\\server\share".
std::wstring ExtractFileDrive(std::wstring_view path);
std::wstring ExtractFilePath(std::wstring_view path);
std::wstring ExtractFileDir(std::wstring_view path);
std::wstring ExtractFileName(std::wstring_view path);
std::wstring ExtractFileExt(std::wstring_view path);

std::wstring WithTrailingBackslash(std::wstring_view path);
std::wstring WithoutTrailingBackslash(std::wstring_view path);

} // namespace vexo
