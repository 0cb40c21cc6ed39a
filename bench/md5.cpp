#include "engine/digest/md5.h"
#include "base/bytes.h"
#include "bench/measure.h"
#include "engine/system/temporary_folder.h"
#include "net/tls_libraries.h"

#include <openssl/evp.h>

#include <numeric>

int main() {
    using namespace vexo;

    const TTemporaryFolder folder;
    SetTlsLibraryFolder(folder.Path());
    if (!LoadTlsLibraries())
        return 1;

    TBytes bytes(32 * 1024 * 1024);
    std::iota(bytes.begin(), bytes.end(), 0);
    TMD5Digest ours{};
    TMD5Digest reference{};
    PrintRatio(
        "md5", "of OpenSSL's time for 32 MiB", 25,
        [&] {
            TMD5Context context = MD5Init();
            MD5Update(context, bytes);
            ours = MD5Final(context);
        },
        [&] { EVP_Digest(bytes.data(), bytes.size(), reference.data(), nullptr, EVP_md5(), nullptr); });
    return MD5Match(ours, reference) ? 0 : 1;
}
