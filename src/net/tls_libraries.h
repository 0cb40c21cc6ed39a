#pragma once

// The two OpenSSL libraries, which the program carries as resources. Any thread may call these.

#include <string>

namespace vexo {

// Names the folder that the libraries will be written into. Nobody but the running user and administrators may be able
// to write there.
void SetTlsLibraryFolder(std::wstring folder);

// Writes and loads the libraries unless that was done before. A file that is already there under one of their names is
// never loaded. False when they cannot be had: nothing of OpenSSL may then be called.
//
// Every request calls this by itself, off the main thread, so start-up need not wait for it.
[[nodiscard]] bool LoadTlsLibraries();

} // namespace vexo
