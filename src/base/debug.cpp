#include "base/debug.h"

#include "base/win32.h"

#include "base/encoding.h"

#include <string>

namespace vexo {

// In the narrow form, which Windows would fall back to for a debugger that reads no wide text anyway, and which Wine
// shows where it shows no wide text at all.
void DebugOutput(std::wstring_view text) {
    OutputDebugStringA((ToAnsi(text) + '\n').c_str());
}

void DebugOutput(const std::exception& error) noexcept {
    // Allocates nothing: the error may be that memory ran out.
    OutputDebugStringA(error.what());
}

} // namespace vexo
