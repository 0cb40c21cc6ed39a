#include "engine/digest/aes.h"

#include "base/exception.h"

#include <openssl/evp.h>

#include <memory>

namespace vexo {
namespace {

const EVP_CIPHER* CipherFor(TByteView key) {
    switch (key.size() * 8) {
    case 128: return EVP_aes_128_ecb();
    case 192: return EVP_aes_192_ecb();
    case 256: return EVP_aes_256_ecb();
    default: throw Exception(L"Invalid AES key size");
    }
}

} // namespace

void ApplyAes(TAesDirection direction, TByteView key, std::span<std::uint8_t> blocks) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    int written = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, key.data(), nullptr, static_cast<int>(direction)) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), blocks.data(), &written, blocks.data(), static_cast<int>(blocks.size())))
        throw Exception(L"AES failed");
}

} // namespace vexo
