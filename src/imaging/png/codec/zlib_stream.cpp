#include "imaging/png/codec/zlib_stream.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace vexo {

TDeflater::TDeflater(int level) {
    if (deflateInit(&FStream, std::clamp(level, Z_NO_COMPRESSION, Z_BEST_COMPRESSION)) != Z_OK)
        throw std::bad_alloc();
}

TBytes TDeflater::Finish() {
    Deflate({}, Z_FINISH);
    return std::move(FOutput);
}

void TDeflater::Deflate(TByteView input, int flush) {
    std::array<std::uint8_t, 4096> piece{};
    FStream.next_in = input.data();
    FStream.avail_in = static_cast<uInt>(input.size());
    do {
        FStream.next_out = piece.data();
        FStream.avail_out = piece.size();
        deflate(&FStream, flush);
        FOutput.insert(FOutput.end(), piece.begin(), piece.end() - FStream.avail_out);
    } while (FStream.avail_out == 0);
}

} // namespace vexo
