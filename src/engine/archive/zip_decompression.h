#pragma once

#include "base/stream.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

// Takes one entry out of a password-protected package archive.
class TZipDeCompression {
public:
    // Leaves the stream at position 0, and untouched when the file does not exist. Throws EArchiveError.
    static void ExtractToStream(const std::wstring& archiveFile, std::wstring_view entryName, TStream& stream,
                                std::wstring_view password);

    // A handler for TZLBArc2::OnDecryptStream. It never throws: a failure leaves the output short. Its AES comes from
    // the TLS libraries, which must be loaded.
    static void DecryptStream(TStream& input, TStream& output, std::int64_t size, std::wstring_view password);
};

} // namespace vexo
