#include "net/https_preparation.h"

#include "base/stream.h"
#include "base/thread.h"
#include "net/http_client.h"
#include "net/tls_libraries.h"
#include "support/base_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace vexo {
namespace {

// This needs a process that has not begun with HTTPS yet, hence a file of its own.
TEST(HttpsPreparation, KeepsTheRequestsThatComeMeanwhileWaitingAndTheirCertificatesChecked) {
    if (GetModuleHandleW(sizeof(void*) == 8 ? L"libcrypto-3-x64.dll" : L"libcrypto-3.dll"))
        GTEST_SKIP();
    SetTlsLibraryFolder(MakeScratchFolder());
    PrepareHttpsInBackground();

    // The country lookup, the offers and the statistics each send requests on threads of their own.
    const std::array hosts{"www", "unknown-issuer", "www", "unknown-issuer"};
    std::array<THttpResult, hosts.size()> results;
    {
        std::vector<std::unique_ptr<TThread>> threads;
        for (std::size_t i = 0; i < hosts.size(); ++i) {
            threads.push_back(std::make_unique<TThread>([&, i](const TThread&) {
                TMemoryStream body;
                results[i] = Fetch({.Url = TLocalServer::Url(hosts[i], "/")}, body);
            }));
        }
    }
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        const THttpError expected = i % 2 == 0 ? THttpError::None : THttpError::Untrusted;
        EXPECT_EQ(results[i].Error, expected) << hosts[i] << ": " << results[i].ErrorText;
    }
}

} // namespace
} // namespace vexo
