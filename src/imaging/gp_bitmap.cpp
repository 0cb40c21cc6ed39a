#include "imaging/gp_bitmap.h"

#include "base/com_ptr.h"

#include <shlwapi.h>

namespace vexo {

std::unique_ptr<Gdiplus::Bitmap> LoadGPBitmapFromStream(const TMemoryStream& stream) {
    const TBytes& bytes = stream.Bytes();
    if (bytes.empty())
        return nullptr;
    // The bitmap takes a reference of its own to this copy.
    const TComPtr<IStream> copy(SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
    if (!copy)
        return nullptr;
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(copy.Get(), FALSE);
    return bitmap->GetLastStatus() == Gdiplus::Ok ? std::move(bitmap) : nullptr;
}

} // namespace vexo
