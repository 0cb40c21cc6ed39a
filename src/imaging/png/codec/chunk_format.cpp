#include "imaging/png/codec/chunk_format.h"

#include <zlib.h>

#include <algorithm>

namespace vexo {
namespace {

constexpr std::size_t kFieldSize = 4;

TByteView Take(TByteView& bytes, std::size_t count) {
    const TByteView taken = bytes.first(std::min(count, bytes.size()));
    bytes = bytes.subspan(taken.size());
    return taken;
}

std::uint32_t ChunkCrc(std::string_view name, TByteView data) {
    const uLong ofName = crc32_z(0, AsBytes(name).data(), name.size());
    // zlib takes a null pointer, which an empty span may have, as a request to start afresh.
    return static_cast<std::uint32_t>(data.empty() ? ofName : crc32_z(ofName, data.data(), data.size()));
}

} // namespace

bool TRawChunk::IsIntact() const {
    return Crc == ChunkCrc(Name, Data);
}

std::optional<TRawChunk> TakeChunk(TByteView& bytes) {
    if (bytes.size() < 2 * kFieldSize)
        return std::nullopt;
    const std::uint32_t length = ReadBigEndian(Take(bytes, kFieldSize));
    TRawChunk chunk;
    chunk.Name = AsChars(Take(bytes, kFieldSize));
    chunk.Data = Take(bytes, length);
    if (const TByteView crc = Take(bytes, kFieldSize); crc.size() == kFieldSize)
        chunk.Crc = ReadBigEndian(crc);
    return chunk;
}

void AppendChunk(TBytes& file, std::string_view name, TByteView data) {
    AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    file.insert(file.end(), name.begin(), name.end());
    file.insert(file.end(), data.begin(), data.end());
    AppendBigEndian(file, ChunkCrc(name, data));
}

std::uint32_t ReadBigEndian(TByteView bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : Take(bytes, kFieldSize))
        value = value << 8 | byte;
    return value;
}

void AppendBigEndian(TBytes& bytes, std::uint32_t value, std::size_t size) {
    while (size-- > 0)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * size));
}

} // namespace vexo
