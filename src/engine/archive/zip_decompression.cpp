#include "engine/archive/zip_decompression.h"

#include "base/encoding.h"
#include "base/exception.h"
#include "engine/archive/haval.h"

#include <openssl/evp.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>

namespace vexo {
namespace {

constexpr std::int64_t kSaltSize = 8;
constexpr std::size_t kBlockSize = 16;

enum class TDirection { Decrypt = 0, Encrypt = 1 };

// The format takes as many bytes of the password as it has characters, so only its first half counts.
THavalDigest DeriveKey(TBytes salt, std::wstring_view password) {
    const TBytes text = ToUtf16(password);
    salt.insert(salt.end(), text.begin(), text.begin() + std::ssize(password));
    return Haval256(salt);
}

// AES-256 on each block by itself, in place.
void ApplyAes(TDirection direction, const THavalDigest& key, std::span<std::uint8_t> blocks) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    int written = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr,
                           static_cast<int>(direction)) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), blocks.data(), &written, blocks.data(), static_cast<int>(blocks.size())))
        throw Exception(L"AES failed");
}

// CBC, where a last piece short of a block is masked with the encryption of the cipher block before it.
TBytes Decipher(const THavalDigest& key, TByteView vectorAndText) {
    const TByteView text = vectorAndText.subspan(kBlockSize);
    const std::size_t wholeSize = text.size() - text.size() % kBlockSize;

    TBytes masks = ToBytes(vectorAndText.first(wholeSize + kBlockSize));
    ApplyAes(TDirection::Encrypt, key, std::span(masks).last(kBlockSize));
    TBytes plain = ToBytes(text);
    ApplyAes(TDirection::Decrypt, key, std::span(plain).first(wholeSize));
    std::ranges::transform(plain, masks, plain.begin(), std::bit_xor<std::uint8_t>());
    return plain;
}

} // namespace

void TZipDeCompression::DecryptStream(TStream& input, TStream& output, std::int64_t size, std::wstring_view password) {
    if (size <= kSaltSize + std::int64_t{kBlockSize})
        return;
    Guarded([&] {
        const THavalDigest key = DeriveKey(input.ReadBytes(kSaltSize), password);
        output.Write(Decipher(key, input.ReadBytes(size - kSaltSize)));
    });
}

} // namespace vexo
