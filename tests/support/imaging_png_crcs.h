#pragma once

#include "imaging/png/codec/chunk_format.h"

#include <algorithm>

namespace vexo {

// A mutated PNG file with the right CRC on each whole chunk, so that the reader goes on to look at the damage.
inline TBytes WithRightCrcs(TByteView file) {
    TBytes mended = ToBytes(file.first(std::min(file.size(), kPngSignature.size())));
    TByteView rest = file.subspan(mended.size());
    for (auto chunk = TakeChunk(rest); chunk && chunk->Crc; chunk = TakeChunk(rest))
        AppendChunk(mended, chunk->Name, chunk->Data);
    const TByteView tail = file.subspan(mended.size());
    mended.insert(mended.end(), tail.begin(), tail.end());
    return mended;
}

} // namespace vexo
