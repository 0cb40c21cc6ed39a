#pragma once

namespace vexo {

// Puts the eighteen routines of imaging/drawing/replacements.h into the program's imports, and takes them out again.
// Doing either twice changes nothing.
void InstallApiHooks();
void RemoveApiHooks();

} // namespace vexo
