#pragma once

#include "base/stream.h"
#include "ui/graphics/gdi_plus.h"

#include <memory>

namespace vexo {

// The picture in a stream, from its start; null when GDI+, which must be running, can make nothing of it.
std::unique_ptr<Gdiplus::Bitmap> LoadGPBitmapFromStream(const TMemoryStream& stream);

} // namespace vexo
