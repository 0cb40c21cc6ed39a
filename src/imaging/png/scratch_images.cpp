/*
 * Lends out working pictures from a fixed set of slots and makes new ones when no slot will do. A
 * slot counts as free when it holds the only reference, so nobody hands a picture back: dropping
 * the last borrowed pointer is enough. That pointer owns a lease, which saved the DC state when
 * the loan began and restores it at the end. The slots have no lock, so only the main thread
 * borrows from them.
 */
#include "imaging/png/scratch_images.h"

#include "base/main_thread.h"
#include "base/scope.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexo {

// A reference to a picture that puts the state of its DC back.
class TPngLease : TPinned {
public:
    explicit TPngLease(TPngImagePtr picture) : FPicture(std::move(picture)), FRestores(FPicture->SaveDCState()) {}
    ~TPngLease() {
        if (FRestores)
            FPicture->RestoreDCState();
    }

    TPngImage* Picture() const { return FPicture.get(); }

private:
    // Must stay declared before FRestores, whose initializer already uses it.
    TPngImagePtr FPicture;
    bool FRestores;
};

namespace {

constexpr std::size_t kSlotCount = 6;
constexpr int kLeastHeadroom = 100;

using TSlots = std::array<TPngImagePtr, kSlotCount>;

TSlots& Slots() {
    static TSlots slots;
    return slots;
}

bool InUse(const TPngImagePtr& slot) {
    return slot.use_count() > 1;
}

bool Serves(const TPngImage& picture, TPngColorType colorType, int bitDepth, TSize size, TPngStorage storage) {
    // Has to match the choice of layout in InitBlank(). The DC itself is not checked, since a
    // picture makes one on demand.
    const bool wants32 = colorType == TPngColorType::Rgba && (storage.Alpha32 || storage.WithHandle);
    return !picture.Empty() && picture.Header().ColorType == colorType && picture.Header().BitDepth == bitDepth &&
           picture.Width() >= size.cx && picture.Height() >= size.cy && (picture.BitsPerPixel() == 32) == wants32;
}

// An empty one; else the smallest that nobody uses; else the smallest.
TPngImagePtr& SlotToReplace() {
    return *std::ranges::min_element(Slots(), {}, [](const TPngImagePtr& slot) {
        // False sorts before true, and the -1 of an empty slot before the area of a free picture.
        return std::pair(InUse(slot), slot ? slot->Width() * slot->Height() : -1);
    });
}

// So that the next, slightly larger request fits too.
int WithHeadroom(int side) {
    // A side of 150 becomes 250, and one of 600 becomes 800.
    return side + std::max(kLeastHeadroom, side / 3);
}

TPngImagePtr NewBlank(TPngColorType colorType, int bitDepth, TSize size, TPngStorage storage) {
    auto picture = std::make_shared<TPngImage>();
    picture->InitBlank(colorType, bitDepth, size.cx, size.cy, storage);
    return picture;
}

// Clears the settings of the last user, but not the pixels. With sharing off, assigning the
// picture copies its pixels, so the slot keeps its own.
TPngImagePtr Lend(const TPngImagePtr& picture) {
    picture->SetAlphaMode(TAlphaMode::Straight);
    picture->SetShareOnAssign(false);
    picture->SetGrayMode(false);
    picture->SetAlphaBlendValue(kOpaque);
    picture->SetSmoothFilter(TPngSmoothFilter::psfDefault);
    picture->Encoding() = {};
    return AddRefSavingDC(picture);
}

} // namespace

TPngImagePtr NewPngImage(TPngColorType colorType, int bitDepth, TSize size, TPngStorage storage, bool useCache) {
    if (!useCache || !TMainThread::IsCurrent() || !IsAllowedPictureSize(size.cx, size.cy))
        return NewBlank(colorType, bitDepth, size, storage);

    for (const TPngImagePtr& slot : Slots()) {
        if (slot && !InUse(slot) && Serves(*slot, colorType, bitDepth, size, storage))
            return Lend(slot);
    }
    const TSize roomy(WithHeadroom(size.cx), WithHeadroom(size.cy));
    if (!IsAllowedPictureSize(roomy.cx, roomy.cy))
        return NewBlank(colorType, bitDepth, size, storage);
    TPngImagePtr& slot = SlotToReplace();
    slot = NewBlank(colorType, bitDepth, roomy, storage);
    return Lend(slot);
}

TPngImagePtr NewScratchImage(TSize size, TAlphaMode alphaMode) {
    TPngImagePtr picture = NewPngImage(TPngColorType::Rgba, 8, size, {.WithHandle = true}, true);
    picture->SetAlphaMode(alphaMode);
    return picture;
}

TPngImagePtr NewLayerImage(TSize size) {
    TPngImagePtr image = NewPngImage(TPngColorType::Rgba, 8, size, {.Alpha32 = true}, false);
    image->SetAlphaMode(TAlphaMode::Premultiplied);
    return image;
}

TPngImagePtr AddRefSavingDC(TPngImagePtr picture) {
    const auto lease = std::make_shared<TPngLease>(std::move(picture));
    // The pointer shares ownership of the lease but points at the picture, so dropping the last
    // copy ends the lease.
    return {lease, lease->Picture()};
}

void FreeScratchPngImages() {
    Slots() = {};
}

} // namespace vexo
