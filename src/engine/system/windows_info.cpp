#include "engine/system/windows_info.h"

#include "base/win32.h"

#include "base/system_library.h"

#include <objbase.h>

#include <array>

namespace vexo {
namespace {

OSVERSIONINFOEXW ReportedVersionInfo() {
    OSVERSIONINFOEXW info{.dwOSVersionInfoSize = sizeof info};
    GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info));
    return info;
}

bool IsX64Workstation() {
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    return system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 &&
           ReportedVersionInfo().wProductType == VER_NT_WORKSTATION;
}

} // namespace

TOSVersion GetReportedOSVersion() {
    const OSVERSIONINFOEXW info = ReportedVersionInfo();
    return {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

TOSVersion GetRealOSVersion() {
    // Unlike GetVersionExW, this one pays no heed to the manifest.
    auto* getVersion = FindEntryPoint<LONG WINAPI(OSVERSIONINFOW*)>(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
    OSVERSIONINFOW info{.dwOSVersionInfoSize = sizeof info};
    if (!getVersion || getVersion(&info) != 0)
        return GetReportedOSVersion();
    return {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

std::wstring GetOSName(bool useRealVersion) {
    return OSNameOf(useRealVersion ? GetRealOSVersion() : GetReportedOSVersion(), IsX64Workstation());
}

std::wstring OSNameOf(const TOSVersion& version, bool isX64Workstation) {
    constexpr TOSVersion kWindows11{10, 0, 22000};
    const auto byMinor = [&](std::initializer_list<const wchar_t*> names) {
        return version.Minor < names.size() ? names.begin()[version.Minor] : L"";
    };
    switch (version.Major) {
    case 3:
    case 4: return L"Windows NT";
    case 5: return byMinor({L"Windows 2000", L"Windows XP", isX64Workstation ? L"Windows XP" : L"Windows 2003 Server"});
    case 6: return byMinor({L"Windows Vista", L"Windows 7", L"Windows 8", L"Windows 8", L"Windows 10"});
    case 10: return version.Build >= kWindows11.Build ? L"Windows 11" : L"Windows 10";
    default: return version > kWindows11 ? L"Windows 11" : L"";
    }
}

bool IsWow64() {
    constexpr bool kIs64BitBuild = sizeof(void*) == 8;
    BOOL emulated = FALSE;
    return kIs64BitBuild || (IsWow64Process(GetCurrentProcess(), &emulated) && emulated);
}

std::wstring GetLoginUserName() {
    std::array<wchar_t, MAX_PATH> name{};
    DWORD room = name.size();
    return GetUserNameW(name.data(), &room) ? name.data() : L"";
}

std::wstring CreateGuidString() {
    GUID guid{};
    std::array<wchar_t, 39> text{};
    return SUCCEEDED(CoCreateGuid(&guid)) && StringFromGUID2(guid, text.data(), text.size()) ? text.data() : L"";
}

} // namespace vexo
