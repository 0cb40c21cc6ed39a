#pragma once

// What every HTTPS request needs before its first byte goes out: the TLS libraries, libcurl and the certificate stores
// of Windows. The first time they take long: a quarter of a second on an idle machine, seconds on a busy one.

namespace vexo {

// Makes them on a thread of its own, so that the first request need not. A request that comes sooner waits only for
// what is under way, and one after a failure here tries again by itself. Call it once the folder of the TLS libraries
// is named.
void PrepareHttpsInBackground();

} // namespace vexo
