#include "base/debug.h"

#include "base/win32.h"

#include <string>

namespace vexo {

void DebugOutput(std::wstring_view text) {
    OutputDebugStringW((std::wstring(text) + L'\n').c_str());
}

void DebugOutput(const std::exception& error) noexcept {
    // Allocates nothing: the error may be that memory ran out.
    OutputDebugStringA(error.what());
}

} // namespace vexo
