#pragma once

#include "base/bytes.h"

#include <string>

namespace vexo {

// A folder is not a file.
bool FileExists(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);
// Makes a folder and its missing parents; true when it exists afterwards. Else GetLastError tells why it failed.
bool ForceDirectories(const std::wstring& path);

// These two throw EOSError.
TBytes LoadFile(const std::wstring& path);
// All or nothing: when it fails, or the process or the power goes meanwhile, the old file stays whole. While another
// program holds the file open, it waits up to half a second for the file to be let go.
void SaveFile(const std::wstring& path, TByteView bytes);

} // namespace vexo
