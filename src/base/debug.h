#pragma once

#include <exception>
#include <string_view>

namespace vexo {

// Diagnostics go to the debugger output and nowhere else. Any process can listen there: never write a secret.
void DebugOutput(std::wstring_view text);
void DebugOutput(const std::exception& error) noexcept;

} // namespace vexo
