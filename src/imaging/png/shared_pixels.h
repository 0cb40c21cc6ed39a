#pragma once

// Forms hold the same pictures many times over. The process keeps one copy of each, and decodes it once.

#include "base/bytes.h"
#include "imaging/png/codec/pixel_buffer.h"
#include "imaging/png/codec/png_document.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace vexo {

// The pixels of all pictures that are equal in every respect. They own it together, on any threads, and none of them
// changes it.
class TPngImageData {
public:
    // From a run of IDAT chunks, or else from pixels.
    TPngImageData(const TPngDocument& document, TByteView imageData, std::optional<TPixelBuffer> pixels);

    const TPixelLayout& Layout() const { return FLayout; }
    // The first caller decodes them, and the others wait.
    const TPixelBuffer& Pixels();
    // The IDAT chunks as they were loaded; empty once they have been decoded.
    TByteView UndecodedData() const;

private:
    friend class TPngImageDataList;

    bool SameContent(const TPngImageData& other) const;

    TPngHeader FHeader;
    TPngGamma FGamma;
    TPngColors FColors;
    TPixelLayout FLayout;
    // Kept after decoding, to be compared with the pictures that are loaded later.
    TBytes FImageData;
    std::uint64_t FKey;

    mutable std::mutex FDecodeLock;
    std::optional<TPixelBuffer> FPixels;
};

// Each gives the entry that equal pictures already use, or a new one.
std::shared_ptr<TPngImageData> ShareStream(const TPngDocument& document, TByteView imageData);
std::shared_ptr<TPngImageData> ShareImageData(const TPngDocument& document, TPixelBuffer pixels);

// Trades a reference for pixels of one's own. The last user gets them without a copy.
TPixelBuffer UnshareImageData(std::shared_ptr<TPngImageData>& entry);

} // namespace vexo
