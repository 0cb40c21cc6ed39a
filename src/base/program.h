#pragma once

// What the running executable knows of itself.

#include "base/bytes.h"
#include "base/text.h"

#include <optional>
#include <string>

namespace vexo {

std::wstring ProgramPath();

// The command line without the program's own name.
TTexts ProgramArguments();

// Splits at blanks outside double quotes and drops the quotes. A backslash is an ordinary character, so that a quoted
// folder may end in one.
TTexts SplitCommandLine(std::wstring_view commandLine);

// An RCDATA resource by name, in any case. Its bytes live as long as the process.
std::optional<TByteView> FindResourceData(const std::wstring& name);
// The same, but a missing resource is an Exception.
TByteView ResourceData(const std::wstring& name);

} // namespace vexo
