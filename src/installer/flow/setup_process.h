#pragma once

// Running the product's setup. The waits keep the window alive, and end early when the program is asked to quit; the
// setup then runs on by itself.

#include "base/stream.h"

#include <string>

namespace vexo {

// Through the shell. A start that fails ends the wait at once.
void SynWaitForProcessEndShellExecute(const std::wstring& file, const std::wstring& parameters);

// Directly, in the file's own folder. False when it could not be started.
bool RunProcessAndWait(const std::wstring& file, const std::wstring& parameters, bool show);

enum class TExeKind { None, Program, Library };
TExeKind GetExeKind(TStream& file);

} // namespace vexo
