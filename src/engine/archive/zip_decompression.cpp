#include "engine/archive/zip_decompression.h"

#include "base/encoding.h"
#include "base/exception.h"
#include "engine/archive/haval.h"
#include "engine/digest/aes.h"

#include <algorithm>
#include <functional>
#include <span>

namespace vexo {
namespace {

constexpr std::int64_t kSaltSize = 8;

// The format takes as many bytes of the password as it has characters, so only its first half counts.
THavalDigest DeriveKey(TBytes salt, std::wstring_view password) {
    const TBytes text = ToUtf16(password);
    salt.insert(salt.end(), text.begin(), text.begin() + std::ssize(password));
    return Haval256(salt);
}

// CBC, where a last piece short of a block is masked with the encryption of the cipher block before it.
TBytes Decipher(const THavalDigest& key, TByteView vectorAndText) {
    const TByteView text = vectorAndText.subspan(kAesBlockSize);
    const std::size_t wholeSize = text.size() - text.size() % kAesBlockSize;

    TBytes masks = ToBytes(vectorAndText.first(wholeSize + kAesBlockSize));
    ApplyAes(TAesDirection::Encrypt, key, std::span(masks).last(kAesBlockSize));
    TBytes plain = ToBytes(text);
    ApplyAes(TAesDirection::Decrypt, key, std::span(plain).first(wholeSize));
    std::ranges::transform(plain, masks, plain.begin(), std::bit_xor<std::uint8_t>());
    return plain;
}

} // namespace

void TZipDeCompression::DecryptStream(TStream& input, TStream& output, std::int64_t size, std::wstring_view password) {
    if (size <= kSaltSize + std::int64_t{kAesBlockSize})
        return;
    Guarded([&] {
        const THavalDigest key = DeriveKey(input.ReadBytes(kSaltSize), password);
        output.Write(Decipher(key, input.ReadBytes(size - kSaltSize)));
    });
}

} // namespace vexo
