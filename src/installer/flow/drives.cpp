#include "installer/flow/drives.h"

#include "base/win32.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/os_error.h"
#include "base/path.h"
#include "base/text.h"

#include <algorithm>

namespace vexo {

TDrives TDrives::Measure() {
    std::vector<TDrive> drives;
    const DWORD present = GetLogicalDrives();
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        const std::wstring root{letter, L':', L'\\'};
        if (!(present >> (letter - L'A') & 1))
            continue;
        if (const UINT type = GetDriveTypeW(root.c_str()); type != DRIVE_FIXED) {
            DebugOutput(Format(L"Drive %s is of type %u", root, type));
            continue;
        }
        ULARGE_INTEGER free{};
        if (!GetDiskFreeSpaceExW(root.c_str(), &free, nullptr, nullptr)) {
            DebugOutput(Format(L"Drive %s tells no free space: %s", root, SysErrorMessage(GetLastError())));
            free = {};
        }
        drives.push_back({ExtractFileDrive(root), static_cast<std::int64_t>(free.QuadPart)});
    }
    return TDrives(std::move(drives));
}

bool TDrives::HasRoom(std::wstring_view path, std::int64_t bytes) const {
    const std::wstring name = ExtractFileDrive(path);
    return std::ranges::any_of(
        FDrives, [&](const TDrive& drive) { return SameText(drive.Name, name) && drive.FreeBytes >= bytes; });
}

std::optional<std::wstring> TDrives::FindRoom(std::wstring_view path, std::int64_t bytes) const {
    if (HasRoom(path, bytes))
        return std::wstring(path);
    const auto roomy = std::ranges::find_if(FDrives, [&](const TDrive& drive) { return drive.FreeBytes >= bytes; });
    if (roomy == FDrives.end())
        return std::nullopt;
    return std::wstring(roomy->Name).append(path.substr(ExtractFileDrive(path).size()));
}

} // namespace vexo
