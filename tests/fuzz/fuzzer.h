#pragma once

#include "base/bytes.h"
#include "base/encoding.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vexo {

// Each fuzzer defines this. An exception that leaves it is a find, like a report of the sanitizers.
void Fuzz(TByteView input);

inline void Require(bool condition, const char* claim) {
    if (condition)
        return;
    std::fprintf(stderr, "Not true: %s\n", claim);
    std::abort();
}

// UTF-8, or UTF-16 after a byte-order mark, so that any sequence of units can come about.
inline std::wstring TextOf(TByteView input) {
    return DecodeTextFile(input, kUtf8CodePage);
}

} // namespace vexo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexo::Fuzz({data, size});
    return 0;
}
