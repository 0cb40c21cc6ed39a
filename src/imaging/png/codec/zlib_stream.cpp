#include "imaging/png/codec/zlib_stream.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace vexo {
namespace {

void SetBuffers(z_stream& stream, TByteView input, std::span<std::uint8_t> output) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
}

} // namespace

int TInflater::Inflate(TByteView& input, std::span<std::uint8_t>& output) {
    SetBuffers(FStream, input, output);
    const int result = inflate(&FStream, Z_NO_FLUSH);
    input = input.last(FStream.avail_in);
    output = output.last(FStream.avail_out);
    return result;
}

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
    do {
        SetBuffers(FStream, input, piece);
        deflate(&FStream, flush);
        input = input.last(FStream.avail_in);
        FOutput.insert(FOutput.end(), piece.begin(), piece.end() - FStream.avail_out);
    } while (FStream.avail_out == 0);
}

} // namespace vexo
