#pragma once

#include "base/bytes.h"
#include "base/scope.h"

#include <zlib.h>

#include <cstdint>
#include <span>

namespace vexo {

class TInflater : TPinned {
public:
    TInflater() { inflateInit(&FStream); }
    ~TInflater() { inflateEnd(&FStream); }

    // Moves the starts of both past what it used and filled. The result is zlib's, also when it could not start.
    int Inflate(TByteView& input, std::span<std::uint8_t>& output);

private:
    z_stream FStream{};
};

class TDeflater : TPinned {
public:
    explicit TDeflater(int level);
    ~TDeflater() { deflateEnd(&FStream); }

    void Write(TByteView input) { Deflate(input, Z_NO_FLUSH); }
    // The whole compressed stream.
    TBytes Finish();

private:
    void Deflate(TByteView input, int flush);

    z_stream FStream{};
    TBytes FOutput;
};

} // namespace vexo
