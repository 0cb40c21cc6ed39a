#include "net/https_preparation.h"

#include "base/thread.h"
#include "net/certificate_trust.h"
#include "net/curl_request.h"
#include "net/tls_libraries.h"

namespace vexo {

// Neither needs the other, and the stores take longest.
void PrepareHttpsInBackground() {
    RunInBackground(PrepareWindowsRoots);
    RunInBackground([] {
        if (LoadTlsLibraries())
            StartCurl();
    });
}

} // namespace vexo
