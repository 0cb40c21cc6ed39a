#pragma once

#include "base/inflater.h"
#include "base/stream.h"

#include <cstdint>
#include <optional>
#include <span>

namespace vexo {

// Hands out the content of one stretch of a stream, stored or zlib-compressed, and never reads beyond that stretch.
// TZLBArc2 makes one on its own stack for each stretch it reads; the stream stays the caller's and must outlive it.
class TSectionReader {
public:
    // The stretch is `size` bytes from the stream's position.
    TSectionReader(TStream& source, std::int64_t size, bool compressed);

    // Whether a stretch of this length could hold that much at all.
    bool CanHold(std::int64_t contentSize) const;

    // Fills the whole buffer or throws EStreamError.
    void Read(std::span<std::uint8_t> buffer);

private:
    void ReadStored(std::span<std::uint8_t> buffer);

    TStream& FSource;
    std::int64_t FUnread;
    std::optional<TInflater> FInflater;
    TBytes FInput;
    TByteView FPending; // the part of FInput that is not inflated yet
};

} // namespace vexo
