#pragma once

#include <openssl/types.h>

namespace vexo {

// Leaves it to Windows whether a server's certificate chain is trusted, so that the computer's own roots count and
// missing ones are fetched. Checking the host name remains the caller's job.
void TrustWindowsRoots(SSL_CTX& context);

// Has Windows open the certificate stores that every check reads, which the first time takes a while, on a busy machine
// seconds; the first check waits for it by itself. Nothing is fetched from the network.
void PrepareWindowsRoots();

} // namespace vexo
