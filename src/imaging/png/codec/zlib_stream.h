#pragma once

#include "base/bytes.h"
#include "base/scope.h"

#include <zlib.h>

#include <cstdint>
#include <span>

namespace vexo {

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
