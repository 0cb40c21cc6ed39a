#include "ui/property_path.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/collection.h"
#include "ui/component.h"

namespace vexo {
namespace {

constexpr std::wstring_view kStringsSuffix = L".Strings";

// The object that one step, "Font" or "Items[2]", leads to.
TPersistent* Follow(TPersistent& object, std::wstring_view step) {
    const std::size_t bracket = step.ends_with(L']') ? step.find(L'[') : std::wstring_view::npos;
    const TProperty* property = object.Properties().Find(step.substr(0, bracket));
    TPersistent* target = property && property->Target ? property->Target(object) : nullptr;
    if (bracket == std::wstring_view::npos)
        return target;

    const auto* collection = dynamic_cast<TCollection*>(target);
    const auto index = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    return collection && index && collection->IsValidIndex(*index) ? &collection->Item(*index) : nullptr;
}

const TProperty* FindStrings(const TPersistent& object, std::wstring_view path) {
    if (!EndsWithText(path, kStringsSuffix))
        return nullptr;
    const TProperty* property = object.Properties().Find(path.substr(0, path.size() - kStringsSuffix.size()));
    return property && property->Kind == TPropertyKind::Strings ? property : nullptr;
}

class TStoredWalk {
public:
    TStoredWalk(const TPersistent* root, const TStoredVisitor& visitor) : FRoot(root), FVisitor(visitor) {}

    void Object(TPersistent& object, const std::wstring& prefix, const TPropertyFilter& filter) const {
        for (const TProperty* property : object.Properties().All()) {
            if ((!filter || filter(*property)) && property->IsStored(object))
                Property(object, *property, prefix + std::wstring(property->Name));
        }
        TFiler filer = TFiler::ForWriting(FRoot);
        object.DefineProperties(filer);
        for (const auto& [name, value] : filer.Written())
            FVisitor.Value(prefix + name, value);
    }

private:
    void Property(TPersistent& object, const TProperty& property, std::wstring path) const {
        if (property.Kind == TPropertyKind::Object) {
            TPersistent& part = *property.Target(object);
            if (auto* collection = dynamic_cast<TCollection*>(&part))
                FVisitor.Collection(path, *collection);
            else
                Object(part, path + L'.', {});
        } else if (property.Kind == TPropertyKind::Reference) {
            const auto* target = dynamic_cast<const TComponent*>(property.Target(object));
            if (target && !target->Name().empty())
                FVisitor.Value(path, TValue::Ident(target->Name()));
        } else if (property.Get) {
            if (property.Kind == TPropertyKind::Strings)
                path += kStringsSuffix;
            if (const TValue value = property.Get(object); value != property.Default)
                FVisitor.Value(path, value);
        }
    }

    const TPersistent* FRoot;
    const TStoredVisitor& FVisitor;
};

} // namespace

std::optional<TPropertyPlace> ResolvePath(TPersistent& object, std::wstring_view path) {
    if (const TProperty* strings = FindStrings(object, path))
        return TPropertyPlace{&object, std::wstring(strings->Name), strings};
    const std::size_t dot = path.find(L'.');
    if (dot == std::wstring_view::npos)
        return TPropertyPlace{&object, std::wstring(path), object.Properties().Find(path)};
    TPersistent* next = Follow(object, path.substr(0, dot));
    return next ? ResolvePath(*next, path.substr(dot + 1)) : std::nullopt;
}

bool ReadDefinedProperty(TPersistent& object, std::wstring_view name, const TValue& value, const TPersistent* root) {
    TFiler filer = TFiler::ForReading(name, value, root);
    object.DefineProperties(filer);
    return filer.Consumed();
}

void VisitStoredValues(TPersistent& object, const TPersistent* root, const TStoredVisitor& visitor,
                       const TPropertyFilter& filter) {
    TStoredWalk(root, visitor).Object(object, {}, filter);
}

std::vector<TPathValue> StoredValues(TPersistent& object, const TPersistent* root, const TPropertyFilter& filter) {
    std::vector<TPathValue> values;
    const auto addValue = [&](const std::wstring& path, const TValue& value) { values.push_back({path, value}); };
    const auto addItems = [&](const std::wstring& path, TCollection& collection) {
        for (int index = 0; index < collection.Count(); ++index) {
            for (const auto& [name, value] : StoredValues(collection.Item(index), root))
                addValue(Format(L"%s[%d].%s", path, index, name), value);
        }
    };
    VisitStoredValues(object, root, {addValue, addItems}, filter);
    return values;
}

} // namespace vexo
