#pragma once

#include "base/bytes.h"
#include "base/scope.h"

#include <zlib.h>

#include <cstdint>
#include <span>

namespace vexo {

// Unpacks one zlib or gzip stream, piece by piece. Its user keeps it, on one thread, for as long as the stream lasts.
class TInflater : TPinned {
public:
    static constexpr int kZlib = MAX_WBITS;
    static constexpr int kGzip = MAX_WBITS + 16;

    explicit TInflater(int format = kZlib) { inflateInit2(&FStream, format); }
    ~TInflater() { inflateEnd(&FStream); }

    // Moves the starts of both past what it used and filled. The result is zlib's, also when it could not start.
    int Inflate(TByteView& input, std::span<std::uint8_t>& output) {
        FStream.next_in = input.data();
        FStream.avail_in = static_cast<uInt>(input.size());
        FStream.next_out = output.data();
        FStream.avail_out = static_cast<uInt>(output.size());
        const int result = inflate(&FStream, Z_NO_FLUSH);
        input = input.last(FStream.avail_in);
        output = output.last(FStream.avail_out);
        return result;
    }

private:
    z_stream FStream{};
};

} // namespace vexo
