#pragma once

#include <cstdint>

namespace vexo {

// How far a download has come, as its progress events tell it.
struct TDownloadProgress {
    std::int64_t Received = 0; // bytes in the file, those of earlier attempts included
    double PercentDone = 0;
    double Speed = 0;       // kilobits a second
    double ElapsedTime = 0; // days
};

} // namespace vexo
