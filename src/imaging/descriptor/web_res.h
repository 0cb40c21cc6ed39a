#pragma once

// Pictures and skins by name. Any thread may look them up.

#include "base/text.h"
#include "imaging/descriptor/value_strings.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace vexo {

class TRdGraphic;

// Hold the lock while using the entries.
template <typename TEntry>
struct TSharedTable {
    std::mutex Lock;
    std::map<std::wstring, TEntry, TLessText> Entries;
};

// The descriptor lines of each name in square brackets.
using TCompositeImageTable = TSharedTable<TTexts>;
TCompositeImageTable& CompositeImageTable();

// The value lists by type name and then by skin class.
using TSkinClassTable = TSharedTable<std::map<std::wstring, TRdValueStrings, TLessText>>;
TSkinClassTable& SkinClassTable();

// Always the same picture for exactly the same name, until the cache is freed. A name in square brackets gives a
// descriptor from the composite table. Any other gives an empty TPngImage, since the installer carries its pictures in
// its forms and loads none by name.
TRdGraphic* GetWebResImage(std::wstring_view name);
void FreeWebResCache();

// What descriptors ask for their pictures, at first GetWebResImage; it may answer null. Replace it only while no other
// thread draws.
using TImageByNameHook = std::function<TRdGraphic*(std::wstring_view name)>;
TImageByNameHook& GetImageByNameHook();

} // namespace vexo
