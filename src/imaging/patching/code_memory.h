#pragma once

// Looking at and writing into the running program's own image.

#include "base/bytes.h"
#include "base/win32.h"

#include <cstddef>

namespace vexo {

// True unless every byte can be read. `region` remembers the last region that could, which saves asking Windows again;
// start with a zeroed one.
bool IsBadMemRange(const void* address, std::size_t size, MEMORY_BASIC_INFORMATION& region);

// Lifts the pages' protection to `protection` for as long as the copy takes.
bool WriteProtectedMemory(void* address, TByteView bytes, DWORD protection);

} // namespace vexo
