#pragma once

// Properties by path: "Caption", "Font.Name", "Items[2].Caption", "Lines.Strings".

#include "ui/filer.h"
#include "ui/property_table.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class TCollection;

// Where a path ends.
struct TPropertyPlace {
    TPersistent* Object = nullptr;
    std::wstring Name;
    // Null when the object's table lacks the name; its DefineProperties may still know it.
    const TProperty* Property = nullptr;
};

// Nothing when a step before the last is no object, or an index is out of range.
std::optional<TPropertyPlace> ResolvePath(TPersistent& object, std::wstring_view path);

// Offers a value to the object's DefineProperties. False when nothing took it.
bool ReadDefinedProperty(TPersistent& object, std::wstring_view name, const TValue& value,
                         const TPersistent* root = nullptr);

// Says which of an object's own properties to list.
using TPropertyFilter = std::function<bool(const TProperty&)>;

// Takes the stored values of an object one by one. A collection is handed over whole.
struct TStoredVisitor {
    std::function<void(const std::wstring& path, const TValue&)> Value;
    std::function<void(const std::wstring& path, TCollection&)> Collection;
};
void VisitStoredValues(TPersistent& object, const TPersistent* root, const TStoredVisitor& visitor,
                       const TPropertyFilter& filter = {});

// Every stored value that differs from its default, in table order, with those of nested objects and collection items
// and the defined ones. A reference is listed as the component's name; events are not listed.
std::vector<TPathValue> StoredValues(TPersistent& object, const TPersistent* root = nullptr,
                                     const TPropertyFilter& filter = {});

} // namespace vexo
