#include "engine/archive/section_reader.h"

#include <algorithm>

namespace vexo {

TSectionReader::TSectionReader(TStream& source, std::int64_t size, bool compressed) : FSource(source), FUnread(size) {
    if (compressed)
        FInflater.emplace();
}

bool TSectionReader::CanHold(std::int64_t contentSize) const {
    constexpr std::int64_t kBestDeflateRatio = 1032;
    return contentSize >= 0 && contentSize / (FInflater ? kBestDeflateRatio : 1) <= FUnread;
}

void TSectionReader::Read(std::span<std::uint8_t> buffer) {
    if (!FInflater)
        return ReadStored(buffer);

    constexpr std::int64_t kInputSize = 4096;
    while (!buffer.empty()) {
        if (FPending.empty()) {
            FInput.resize(static_cast<std::size_t>(std::min(FUnread, kInputSize)));
            ReadStored(FInput);
            FPending = FInput;
        }
        const int result = FInflater->Inflate(FPending, buffer);
        if (result != Z_OK && !(result == Z_STREAM_END && buffer.empty()))
            throw EStreamError(L"Damaged compressed data");
    }
}

void TSectionReader::ReadStored(std::span<std::uint8_t> buffer) {
    if (std::ssize(buffer) > FUnread)
        throw EStreamError(L"Data cut short");
    FSource.ReadBuffer(buffer);
    FUnread -= std::ssize(buffer);
}

} // namespace vexo
