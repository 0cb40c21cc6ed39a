#pragma once

// Which Windows this is, and who is using it.

#include <compare>
#include <string>

namespace vexo {

struct TOSVersion {
    unsigned Major = 0;
    unsigned Minor = 0;
    unsigned Build = 0;

    auto operator<=>(const TOSVersion&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

// What Windows tells this program, which depends on its manifest and on compatibility settings.
TOSVersion GetReportedOSVersion();
TOSVersion GetRealOSVersion();

// "Windows 7", "Windows 11" and so on; empty for an unknown version.
std::wstring GetOSName(bool useRealVersion);
std::wstring OSNameOf(const TOSVersion& version, bool isX64Workstation);

// True on 64-bit Windows. The 64-bit build says so too, since it stands in for the 32-bit program.
bool IsWow64();

inline bool IsWin64() {
    return IsWow64();
}

// Empty when Windows does not tell.
std::wstring GetLoginUserName();

// "{8-4-4-4-12}" in upper-case hexadecimal digits; empty when Windows cannot make one.
std::wstring CreateGuidString();

} // namespace vexo
