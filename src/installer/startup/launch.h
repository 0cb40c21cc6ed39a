#pragma once

// What the way the installer was started, and the computer it was started on, mean for this run.

#include "engine/system/windows_info.h"

#include <optional>
#include <span>
#include <string>

namespace vexo {

// The existing file that follows the first "/InnoSetup". It is installed instead of a download.
std::optional<std::wstring> ParseInnoSetupParam(std::span<const std::wstring> arguments);

// The first argument that contains "/insur=", whole; empty without one.
std::wstring GetInsurParam(std::span<const std::wstring> arguments);

// The end of a file up to its first zero byte, when that looks like a campaign tag; else empty.
std::wstring ReadInstallerTag(const std::wstring& fileName);

// Copies that partners hand out make no offers; those that users found by themselves do.
bool TagAllowsOffers(std::wstring_view tag);

std::wstring ReadInstallerVersion(const std::wstring& fileName);

bool IsSupportedWindows(const TOSVersion& version, bool is64Bit);

} // namespace vexo
