#include "installer/flow/shell.h"

#include "base/com_ptr.h"
#include "base/format.h"
#include "base/path.h"
#include "engine/system/app_frame.h"
#include "installer/product.h"

#include <shlobj.h>

#include <array>

namespace vexo {
namespace {

bool BringToFront(HWND window) {
    BringWindowToTop(window);
    SetForegroundWindow(window);
    return GetForegroundWindow() == window;
}

// Windows lets only the thread that has the input give the foreground away.
bool BringToFrontSharingInput(HWND window) {
    const DWORD theirs = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    const DWORD ours = GetWindowThreadProcessId(window, nullptr);
    if (!AttachThreadInput(ours, theirs, TRUE))
        return false;
    const bool inFront = BringToFront(window);
    AttachThreadInput(ours, theirs, FALSE);
    return inFront;
}

bool BringToFrontWithoutLock(HWND window) {
    DWORD timeOut = 0;
    if (!SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeOut, 0))
        return BringToFront(window);
    SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, SPIF_SENDCHANGE);
    const bool inFront = BringToFront(window);
    SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, reinterpret_cast<void*>(std::uintptr_t{timeOut}),
                          SPIF_SENDCHANGE);
    return inFront;
}

} // namespace

bool CreateShortcut(const std::wstring& linkFile, const std::wstring& target) {
    if (linkFile.empty() || target.empty())
        return false;
    DeleteFileW(linkFile.c_str());
    const auto link = TComPtr<IShellLinkW>::Create(CLSID_ShellLink);
    const auto file = link.As<IPersistFile>();
    return file && SUCCEEDED(link->SetPath(target.c_str())) &&
           SUCCEEDED(link->SetWorkingDirectory(ExtractFileDir(target).c_str())) &&
           SUCCEEDED(file->Save(linkFile.c_str(), TRUE));
}

std::wstring InstallerShortcutPath() {
    const std::wstring desktop = TAppFrame::GetFolderPath(TFolder::Desktop);
    return desktop.empty() ? L"" : Format(L"%s%s.lnk", WithTrailingBackslash(desktop), kInstallerTitle);
}

std::optional<std::wstring> BrowseForFolder(const std::wstring& title) {
    // The dialog writes the chosen folder's display name there, and takes it to be this long.
    std::array<wchar_t, MAX_PATH> displayName{};
    BROWSEINFOW dialog{.hwndOwner = GetActiveWindow(),
                       .pszDisplayName = displayName.data(),
                       .lpszTitle = title.c_str(),
                       .ulFlags = BIF_NEWDIALOGSTYLE | BIF_DONTGOBELOWDOMAIN | BIF_RETURNONLYFSDIRS};
    const TUniqueHandle<PIDLIST_ABSOLUTE, CoTaskMemFree> chosen(SHBrowseForFolderW(&dialog));
    std::array<wchar_t, MAX_PATH> path{};
    if (!chosen || !SHGetPathFromIDListW(chosen.Get(), path.data()))
        return std::nullopt;
    return path.data();
}

bool ForceForegroundWindow(HWND window) {
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    return GetForegroundWindow() == window || BringToFrontSharingInput(window) || BringToFrontWithoutLock(window);
}

} // namespace vexo
