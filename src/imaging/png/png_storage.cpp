// How a picture's pixels move between the shared list, its own memory and a DIB section.

#include "imaging/drawing/dc_registry.h"
#include "imaging/drawing/pixel_routines.h"
#include "imaging/png/dib_surface.h"
#include "imaging/png/png_image.h"
#include "imaging/png/shared_pixels.h"

#include <algorithm>
#include <utility>

namespace vexo {

void TPngImageCanvas::CreateHandle() {
    SetHandle(FPicture.RequireDC());
}

TPixelLayout TPngImage::Layout() const {
    if (FShared)
        return FShared->Layout();
    return {Width(), Height(), FDocument.HasHeader() ? FPixels.BitsPerPixel() : 0, FPixels.HasAlphaPlane()};
}

const TPixelBuffer& TPngImage::Pixels() const {
    if (FSurface)
        GdiFlush();
    return FShared ? FShared->Pixels() : FPixels;
}

TPixelBuffer& TPngImage::OwnPixels() {
    if (FSurface)
        GdiFlush();
    if (FShared)
        FPixels = UnshareImageData(FShared);
    return FPixels;
}

void TPngImage::Unshare() {
    if (FShared) {
        OwnPixels();
        Changed();
    }
}

void TPngImage::TakePixelsOf(const TPngImage& source) {
    if (!FShareOnAssign || !source.FShareOnAssign || (!source.FShared && source.FPixels.Empty())) {
        FPixels = source.Pixels().Clone();
    } else if (source.FSurface) {
        // The source may go on drawing into its own.
        FShared = ShareImageData(FDocument, source.Pixels().Clone());
    } else {
        if (!source.FShared)
            source.FShared = ShareImageData(FDocument, std::move(source.FPixels));
        FShared = source.FShared;
    }
}

HDC TPngImage::RequireDC() {
    if (!FSurface)
        AttachSurface();
    return FSurface ? FSurface->DC() : nullptr;
}

// When Windows refuses, the picture goes on without a DC.
void TPngImage::AttachSurface() {
    if (Empty())
        return;
    const TPixelBuffer& pixels = OwnPixels();
    TPixelLayout layout = Layout();
    const bool widen = layout.BitsPerPixel == 24 && layout.HasAlphaPlane;
    if (widen)
        layout = {Width(), Height(), 32};
    auto surface = std::make_unique<TDibSurface>(layout, FDocument.ColorTable);
    if (!surface->Valid())
        return;

    TPixelBuffer attached(layout, surface->Bits());
    if (widen) {
        ConvertPixelsTo32(pixels, attached, {TRect(Size())});
    } else {
        std::ranges::copy(pixels.Bits(), attached.Bits().begin());
        std::ranges::copy(pixels.AlphaPlane(), attached.AlphaPlane().begin());
    }
    FPixels = std::move(attached);
    FSurface = std::move(surface);

    if (Header().UsesColorTable())
        FSurface->SetColors(FDocument.ColorTable, Palette());
    if (layout.BitsPerPixel == 32)
        RegisterPngDC(FSurface->DC(), *this);
    if (FDCStateSaved)
        FSurface->SaveState();
    FCanvas.SetHandle(FSurface->DC());
}

void TPngImage::DetachSurface() {
    if (FSurface)
        ReplacePixels(Pixels().Clone());
}

// Leaves the picture without a DC and without a share in other pixels.
void TPngImage::ReplacePixels(TPixelBuffer pixels) {
    FCanvas.SetHandle(nullptr);
    if (FSurface)
        UnregisterPngDC(FSurface->DC());
    FPixels = std::move(pixels);
    FSurface = nullptr;
    FShared = nullptr;
}

// Also holds for a DC that the picture gets later. False when a state is saved already.
bool TPngImage::SaveDCState() {
    if (FDCStateSaved)
        return false;
    FCanvas.Refresh();
    if (FSurface)
        FSurface->SaveState();
    FDCStateSaved = true;
    return true;
}

void TPngImage::RestoreDCState() {
    FDCStateSaved = false;
    FCanvas.Refresh();
    if (FSurface)
        FSurface->RestoreState();
}

} // namespace vexo
