#include "imaging/png/shared_pixels.h"

#include "base/immortal.h"
#include "imaging/png/codec/crc64.h"
#include "imaging/png/codec/image_data.h"

#include <map>
#include <utility>

namespace vexo {

// The entries in use, by checksum.
class TPngImageDataList {
public:
    std::shared_ptr<TPngImageData> Share(std::shared_ptr<TPngImageData> candidate) {
        const std::scoped_lock lock(FLock);
        std::erase_if(FEntries, [](const auto& item) { return item.second.expired(); });
        for (auto [item, end] = FEntries.equal_range(candidate->FKey); item != end; ++item) {
            if (auto entry = item->second.lock(); entry && entry->SameContent(*candidate))
                return entry;
        }
        FEntries.emplace(candidate->FKey, candidate);
        return candidate;
    }

    // The entry must be decoded. Under the lock, nobody can become its second user.
    std::optional<TPixelBuffer> TakeIfOnlyUser(std::shared_ptr<TPngImageData>& entry) {
        const std::scoped_lock lock(FLock);
        if (entry.use_count() > 1)
            return std::nullopt;
        return std::move(std::exchange(entry, nullptr)->FPixels);
    }

private:
    std::mutex FLock;
    std::multimap<std::uint64_t, std::weak_ptr<TPngImageData>> FEntries;
};

namespace {

TPngImageDataList& SharedImageDataList() {
    static TImmortal<TPngImageDataList> list;
    return *list;
}

} // namespace

TPngImageData::TPngImageData(const TPngDocument& document, TByteView imageData, std::optional<TPixelBuffer> pixels)
    : FHeader(document.Header()), FGamma(document.Gamma), FColors(document.Colors()),
      FLayout(pixels ? pixels->Layout() : StoredLayout(FHeader)), FImageData(ToBytes(imageData)),
      FKey(~UpdateCRC64(pixels ? TByteView(pixels->Bits()) : imageData, ~std::uint64_t{})), FPixels(std::move(pixels)) {
}

const TPixelBuffer& TPngImageData::Pixels() {
    const std::scoped_lock lock(FDecodeLock);
    if (!FPixels)
        FPixels = DecodeImageData(FImageData, FHeader, FGamma);
    return *FPixels;
}

TByteView TPngImageData::UndecodedData() const {
    const std::scoped_lock lock(FDecodeLock);
    return FPixels ? TByteView() : TByteView(FImageData);
}

bool TPngImageData::SameContent(const TPngImageData& other) const {
    // Without image data, both have had their pixels from the start, and no thread is writing them.
    return FHeader == other.FHeader && FGamma == other.FGamma && FColors == other.FColors &&
           FImageData == other.FImageData && (!FImageData.empty() || FPixels == other.FPixels);
}

std::shared_ptr<TPngImageData> ShareStream(const TPngDocument& document, TByteView imageData) {
    return SharedImageDataList().Share(std::make_shared<TPngImageData>(document, imageData, std::nullopt));
}

std::shared_ptr<TPngImageData> ShareImageData(const TPngDocument& document, TPixelBuffer pixels) {
    return SharedImageDataList().Share(std::make_shared<TPngImageData>(document, TByteView(), std::move(pixels)));
}

TPixelBuffer UnshareImageData(std::shared_ptr<TPngImageData>& entry) {
    const TPixelBuffer& shared = entry->Pixels();
    if (auto taken = SharedImageDataList().TakeIfOnlyUser(entry))
        return std::move(*taken);
    TPixelBuffer copy = shared.Clone();
    entry = nullptr;
    return copy;
}

} // namespace vexo
