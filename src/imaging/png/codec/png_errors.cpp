/*
 * Decides whether damaged data raise an exception. Both report functions compare one process-wide
 * level with the strict level and, below it, simply return, so the caller must still cope with the
 * damage after the call. From that level on they throw, and the zlib variant adds a description of
 * the result code.
 */
#include "imaging/png/codec/png_errors.h"

#include <zlib.h>

#include <atomic>

namespace vexo {
namespace {

constexpr int kStrictDebugLevel = 2;

// Atomic, so one thread may set the level while others are loading.
constinit std::atomic<int> debugLevel = 0;

std::wstring_view ZlibResultText(int result) {
    switch (result) {
    case Z_VERSION_ERROR: return L"incompatible version (-6)";
    case Z_BUF_ERROR: return L"buffer error (-5)";
    case Z_MEM_ERROR: return L"insufficient memory (-4)";
    case Z_DATA_ERROR: return L"data error (-3)";
    case Z_STREAM_ERROR: return L"stream error (-2)";
    case Z_ERRNO: return L"file error (-1)";
    case Z_STREAM_END: return L"stream end (1)";
    case Z_NEED_DICT: return L"need dictionary (2)";
    // Z_OK ends up here too, as does a code that zlib does not define.
    default: return L"(0)";
    }
}

} // namespace

void SetPngDebugLevel(int level) {
    debugLevel = level;
}

void ReportInvalidCrc() {
    if (debugLevel >= kStrictDebugLevel)
        RaiseError<EPngInvalidCRC>(L"This \"Portable Network Graphics\" image is not valid because it contains invalid "
                                   L"pieces of data (crc error)");
}

void ReportZlibError(int zlibResult) {
    if (debugLevel >= kStrictDebugLevel)
        RaiseError<EPNGZLIBError>(
            std::wstring(
                L"Could not decompress the image because it contains invalid compressed data.\r\n Description: ")
                .append(ZlibResultText(zlibResult)));
}

} // namespace vexo
