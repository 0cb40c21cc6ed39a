#include "base/win32.h"

// Before OpenSSL, which takes back some names that this header defines.
#include <wincrypt.h>

#include "base/bytes.h"
#include "base/exception.h"
#include "base/handle.h"
#include "net/certificate_trust.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <string>

namespace vexo {
namespace {

constexpr DWORD kIgnoreHostName = 0x1000; // SECURITY_FLAG_IGNORE_CERT_CN_INVALID

void CloseStore(HCERTSTORE store) {
    CertCloseStore(store, 0);
}

using TStore = TUniqueHandle<HCERTSTORE, CloseStore>;
using TCertificate = TUniqueHandle<PCCERT_CONTEXT, CertFreeCertificateContext>;
using TChain = TUniqueHandle<PCCERT_CHAIN_CONTEXT, CertFreeCertificateChain>;

TCertificate AddToStore(const TStore& store, const X509* certificate) {
    TBytes encoded(std::max(i2d_X509(certificate, nullptr), 0));
    std::uint8_t* cursor = encoded.data();
    i2d_X509(certificate, &cursor);
    TCertificate added;
    CertAddEncodedCertificateToStore(store.Get(), X509_ASN_ENCODING, encoded.data(), static_cast<DWORD>(encoded.size()),
                                     CERT_STORE_ADD_USE_EXISTING, added.Put());
    return added;
}

TChain BuildChain(const TCertificate& server, const TStore& sent) {
    std::string serverUsage = szOID_PKIX_KP_SERVER_AUTH;
    char* usages[] = {serverUsage.data()};
    CERT_CHAIN_PARA wanted{.cbSize = sizeof(wanted), .RequestedUsage = {USAGE_MATCH_TYPE_AND, {1, usages}}};
    TChain chain;
    CertGetCertificateChain(nullptr, server.Get(), nullptr, sent.Get(), &wanted, 0, nullptr, chain.Put());
    return chain;
}

bool PassesTlsPolicy(const TChain& chain) {
    SSL_EXTRA_CERT_CHAIN_POLICY_PARA tls{};
    tls.cbSize = sizeof(tls);
    tls.dwAuthType = AUTHTYPE_SERVER;
    tls.fdwChecks = kIgnoreHostName;
    CERT_CHAIN_POLICY_PARA policy{.cbSize = sizeof(policy), .pvExtraPolicyPara = &tls};
    CERT_CHAIN_POLICY_STATUS status{.cbSize = sizeof(status)};
    return CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain.Get(), &policy, &status) &&
           status.dwError == ERROR_SUCCESS;
}

// Building the chain of a root needs nothing but the stores, which the default engine then keeps open for every check.
void OpenStores() {
    const TStore roots(CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0,
                                     CERT_SYSTEM_STORE_CURRENT_USER | CERT_STORE_READONLY_FLAG, L"Root"));
    const TCertificate root(roots ? CertEnumCertificatesInStore(roots.Get(), nullptr) : nullptr);
    if (!root)
        return;
    CERT_CHAIN_PARA any{.cbSize = sizeof(any)};
    TChain chain;
    CertGetCertificateChain(nullptr, root.Get(), nullptr, nullptr, &any, CERT_CHAIN_CACHE_ONLY_URL_RETRIEVAL, nullptr,
                            chain.Put());
}

bool IsTrusted(const X509_STORE_CTX& handshake) {
    PrepareWindowsRoots();
    const TStore sent(CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr));
    const TCertificate server = sent ? AddToStore(sent, X509_STORE_CTX_get0_cert(&handshake)) : TCertificate();
    if (!server)
        return false;
    const STACK_OF(X509)* others = X509_STORE_CTX_get0_untrusted(&handshake);
    for (int i = 0; i < sk_X509_num(others); ++i)
        AddToStore(sent, sk_X509_value(others, i));

    // Under Wine the policy alone lets an unknown issuer pass.
    const TChain chain = BuildChain(server, sent);
    return chain && chain.Get()->TrustStatus.dwErrorStatus == CERT_TRUST_NO_ERROR && PassesTlsPolicy(chain);
}

int VerifyChain(X509_STORE_CTX* handshake, void* /*data*/) noexcept {
    bool trusted = false;
    Guarded([&] { trusted = IsTrusted(*handshake); });
    X509_STORE_CTX_set_error(handshake, trusted ? X509_V_OK : X509_V_ERR_CERT_UNTRUSTED);
    return trusted;
}

} // namespace

void PrepareWindowsRoots() {
    static const bool opened = (OpenStores(), true);
    (void)opened;
}

void TrustWindowsRoots(SSL_CTX& context) {
    SSL_CTX_set_cert_verify_callback(&context, VerifyChain, nullptr);
}

} // namespace vexo
