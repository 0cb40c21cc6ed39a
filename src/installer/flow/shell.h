#pragma once

// What the installer asks of the Windows shell. For the main thread, on which COM has started.

#include "base/win32.h"

#include <optional>
#include <string>

namespace vexo {

// Replaces a file of the link's name. The link starts its target in the target's folder.
bool CreateShortcut(const std::wstring& linkFile, const std::wstring& target);

// The desktop shortcut that leads back to the installer after a cancelled or failed run.
std::wstring InstallerShortcutPath();

// Nothing when the user cancels.
std::optional<std::wstring> BrowseForFolder(const std::wstring& title);

// Brings a window to the front even while the user works in another program. True when it is there afterwards.
bool ForceForegroundWindow(HWND window);

} // namespace vexo
