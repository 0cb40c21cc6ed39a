#pragma once

// Starting programs and opening addresses with the rights of the user at the desktop. For the main thread, in its
// single-threaded apartment.
//
// The installer runs elevated, and so would whatever it started itself: Windows would keep files dragged from Explorer
// out of the product, the product would not see the user's mapped drives, and where a standard user typed an
// administrator's password, the product, its settings and the browser would be that administrator's. The desktop's
// shell lives in Explorer's process, with the token of the user who is logged on, and starts what it is asked to there.

#include "base/com_ptr.h"
#include "engine/system/shell_open.h"

#include <shldisp.h>

#include <string>

namespace vexo {

// Empty when no desktop shell answers, as where Explorer does not run.
TComPtr<IShellDispatch2> FindDesktopShell();

// Starts the file through the desktop's shell, or where there is none, from this process as ShellExecuteW does. True
// when it has started, as far as the shell can tell; the owner window counts only without the desktop's shell.
bool ShellExecuteAsUser(const std::wstring& file, const TShellOpenOptions& options, IShellDispatch2* desktop);
bool ShellExecuteAsUser(const std::wstring& file, const TShellOpenOptions& options = {});

} // namespace vexo
