/*
 * Makes each named picture at its first request and keeps it in a cache that owns it.
 * GetWebResImage holds the cache's lock while MakeImage takes the table's, so code holding the
 * table's lock must not ask for a picture. A bracketed name that the table lacks still gives a
 * descriptor, just without lines.
 */
#include "imaging/descriptor/web_res.h"

#include "imaging/descriptor/rdg_image.h"
#include "imaging/png/png_image.h"

#include <memory>

namespace vexo {
namespace {

struct TImageCache {
    using TImages = std::map<std::wstring, std::unique_ptr<TRdGraphic>, std::less<>>;

    std::mutex Lock;
    TImages Images;
};

TImageCache& WebResImageCache() {
    static TImageCache cache;
    return cache;
}

std::unique_ptr<TRdGraphic> MakeImage(std::wstring_view name) {
    if (!name.starts_with(L'[') || !name.ends_with(L']'))
        return std::make_unique<TPngImage>();
    auto image = std::make_unique<TRdgImage>();
    TCompositeImageTable& table = CompositeImageTable();
    const std::scoped_lock lock(table.Lock);
    if (const auto entry = table.Entries.find(name); entry != table.Entries.end())
        image->LoadValues(entry->second);
    return image;
}

} // namespace

TCompositeImageTable& CompositeImageTable() {
    static TCompositeImageTable table;
    return table;
}

TSkinClassTable& SkinClassTable() {
    static TSkinClassTable table;
    return table;
}

TRdGraphic* GetWebResImage(std::wstring_view name) {
    TImageCache& cache = WebResImageCache();
    const std::scoped_lock lock(cache.Lock);
    auto image = cache.Images.find(name);
    if (image == cache.Images.end())
        image = cache.Images.emplace(name, MakeImage(name)).first;
    // The map holds pointers, so the picture stays where it is as the cache grows; it is valid
    // until FreeWebResCache.
    return image->second.get();
}

void FreeWebResCache() {
    // The pictures go once the lock is open again, since those who hear of it may ask for new ones.
    TImageCache::TImages images;
    TImageCache& cache = WebResImageCache();
    // Locals are destroyed in reverse order, so this lock must stay declared after images.
    const std::scoped_lock lock(cache.Lock);
    images.swap(cache.Images);
}

TImageByNameHook& GetImageByNameHook() {
    static TImageByNameHook hook = GetWebResImage;
    return hook;
}

} // namespace vexo
