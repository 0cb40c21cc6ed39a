#pragma once

#include <openssl/types.h>

namespace vexo {

// Leaves it to Windows whether a server's certificate chain is trusted, so that the computer's own roots count and
// missing ones are fetched. Checking the host name remains the caller's job.
void TrustWindowsRoots(SSL_CTX& context);

} // namespace vexo
