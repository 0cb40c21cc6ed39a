#pragma once

// Working pictures. Drawing needs many for a moment each, so the main thread keeps six of them for reuse.

#include "imaging/png/png_image.h"

namespace vexo {

// A picture from the cache is at least as large as asked, and holds whatever its last user left in it; dropping the
// pointer gives it back with the state of its DC restored. Without `useCache`, or off the main thread, the picture is
// blank and of exactly that size.
TPngImagePtr NewPngImage(TPngColorType colorType, int bitDepth, TSize size, TPngStorage storage, bool useCache);

// The usual request: 32-bit RGBA with a DC, from the cache.
TPngImagePtr NewScratchImage(TSize size, TAlphaMode alphaMode = TAlphaMode::Straight);

// A transparent, premultiplied picture of that kind to paint into and keep; never from the cache.
TPngImagePtr NewLayerImage(TSize size);

// One more reference to a picture. Dropping it restores the state that the picture's DC has now, unless an earlier
// reference is already waiting to do the same.
TPngImagePtr AddRefSavingDC(TPngImagePtr picture);

// Pictures that are still in use live on with their users.
void FreeScratchPngImages();

} // namespace vexo
