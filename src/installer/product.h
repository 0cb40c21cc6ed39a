#pragma once

// What this installer installs.

#include <cstdint>
#include <string_view>

namespace vexo {

inline constexpr std::wstring_view kProductName = L"Vexo Screen Recorder";
inline constexpr std::wstring_view kProductCode = L"KVR";
inline constexpr std::wstring_view kInstallerTitle = L"Vexo Screen Recorder Installer";

// Below the machine's hive for the campaign values, below the user's for the setup's verdict.
inline constexpr const wchar_t* kProductKey = L"SOFTWARE\\Vexo Screen Recorder";

inline constexpr std::int64_t kMebibyte = 1024 * 1024;
inline constexpr std::int64_t kRoomToDownload = 120 * kMebibyte;
inline constexpr std::int64_t kRoomToInstall = 700 * kMebibyte;

} // namespace vexo
