#pragma once

// Who may write to a folder.

#include "base/handle.h"

namespace vexo {

using TSecurityDescriptor = TLocalMemory<void>;

// Owned by Administrators; they and SYSTEM may do everything, users may read, and nothing is inherited from above.
// Throws EOSError.
TSecurityDescriptor ProtectedFolderRights();

// Whether the owner and all who may write, to the folder or to what is made in it, are Administrators, SYSTEM or the
// running user.
bool OnlyTrustedCanWrite(PSECURITY_DESCRIPTOR rights);

} // namespace vexo
