#include "net/https_preparation.h"

#include "base/thread.h"
#include "net/certificate_trust.h"
#include "net/curl_request.h"
#include "net/tls_libraries.h"

namespace vexo {

void PrepareHttpsInBackground() {
    RunInBackground([] {
        if (LoadTlsLibraries())
            StartCurl();
        PrepareWindowsRoots();
    });
}

} // namespace vexo
