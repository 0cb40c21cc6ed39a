#include "imaging/drawing/dc_registry.h"

#include "base/immortal.h"
#include "imaging/png/png_image.h"
#include "ui/graphics/device_context.h"

#include <mutex>
#include <unordered_map>

namespace vexo {
namespace {

struct TPngDCRegistry {
    std::mutex Lock;
    std::unordered_map<HDC, TPngImage*> Pictures;
};

// Pictures in statics unregister when the program ends.
TPngDCRegistry& PngDCRegistry() {
    static TImmortal<TPngDCRegistry> registry;
    return *registry;
}

} // namespace

void RegisterPngDC(HDC dc, TPngImage& picture) {
    const std::scoped_lock lock(PngDCRegistry().Lock);
    PngDCRegistry().Pictures[dc] = &picture;
}

void UnregisterPngDC(HDC dc) {
    const std::scoped_lock lock(PngDCRegistry().Lock);
    PngDCRegistry().Pictures.erase(dc);
}

TPngImage* FindPngOfDC(HDC dc) {
    TPngDCRegistry& registry = PngDCRegistry();
    const std::scoped_lock lock(registry.Lock);
    const auto entry = registry.Pictures.find(dc);
    return entry != registry.Pictures.end() ? entry->second : nullptr;
}

bool IsPngAlphaDC(HDC dc) {
    const TPngImage* picture = FindPngOfDC(dc);
    return picture != nullptr && picture->AlphaMode() != TAlphaMode::Device;
}

bool IsDIB32DC(HDC dc) {
    if (GetObjectType(dc) != OBJ_MEMDC)
        return false;
    const auto bitmap = DescribeObject<BITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    return bitmap && bitmap->bmBitsPixel == 32 && bitmap->bmBits != nullptr;
}

} // namespace vexo
