#include "ui/form_reader.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/program.h"
#include "base/text.h"
#include "ui/class_registry.h"
#include "ui/collection.h"

namespace vexo {
namespace {

// The component and its sub-components at any depth, the innermost first.
std::vector<TComponent*> WithSubComponents(TComponent& component) {
    std::vector<TComponent*> all;
    for (TComponent* own : component.Components()) {
        if (!own->IsSubComponent())
            continue;
        for (TComponent* part : WithSubComponents(*own))
            all.push_back(part);
    }
    all.push_back(&component);
    return all;
}

[[noreturn]] void ThrowNoProperty(std::wstring_view path) {
    throw EReadError(Format(L"Property %s does not exist", path));
}

} // namespace

void LoadForm(TComponent& root, std::wstring_view name) {
    const std::wstring resource(name);
    LoadFormText(root, DecodeTextFile(ResourceData(resource), kUtf8CodePage), resource + L".form");
}

void LoadFormText(TComponent& root, std::wstring_view text, std::wstring_view fileName) {
    TFormReader(root, text).ReadRoot(fileName);
}

void TFormReader::ReadRoot(std::wstring_view fileName) {
    try {
        Read();
    } catch (const std::exception& error) {
        FRoot.ComponentState().Exclude(TComponentFlag::csLoading);
        throw EReadError(Format(L"%s:%d: %s", fileName, FFixupLine.value_or(FParser.Line()), FromUtf8(error.what())));
    }
    for (TComponent* component : FLoaded)
        component->Loaded();
}

void TFormReader::Read() {
    FParser.ExpectWord(L"object");
    const std::wstring name = FParser.ReadName();
    FParser.Expect(L':');
    if (const std::wstring className = FParser.ReadName(); !SameText(className, FRoot.ClassName()))
        throw EReadError(Format(L"The text describes a %s, not a %s", className, FRoot.ClassName()));

    // Several forms of one class may have the same owner; only the first gets the name.
    FRoot.ComponentState().Include(TComponentFlag::csLoading);
    if (!FRoot.Owner() || !FRoot.Owner()->FindComponent(name))
        FRoot.SetName(name);
    ReadComponent(FRoot);
    if (!FParser.AtEnd())
        throw EReadError(L"Text follows the last 'end'");
    CheckFields();
    ResolveReferences();
}

void TFormReader::ReadBody(TComponent& component) {
    const TScopedValue parent(FParent, &component);
    while (!FParser.AcceptWord(L"end")) {
        if (FParser.AcceptWord(L"object"))
            ReadChild();
        else
            ReadProperty(component);
    }
}

void TFormReader::ReadChild() {
    const std::wstring name = FParser.ReadName();
    FParser.Expect(L':');
    const std::wstring className = FParser.ReadName();
    const TClassRegistry::TFactory create = ComponentClasses().Find(className);
    if (!create)
        throw EReadError(Format(L"Class %s not found", className));

    TComponent& child = create(FRoot);
    child.ComponentState().Include(TComponentFlag::csLoading);
    child.SetName(name);
    BindField(child);
    ReadComponent(child);
}

void TFormReader::ReadComponent(TComponent& component) {
    const std::vector<TComponent*> parts = WithSubComponents(component);
    for (TComponent* part : parts) {
        part->ComponentState().Include(TComponentFlag::csLoading);
        part->ComponentState().Include(TComponentFlag::csReading);
    }
    const TScopeExit read([&] {
        for (TComponent* part : parts)
            part->ComponentState().Exclude(TComponentFlag::csReading);
    });
    component.ReadState(*this);
    FLoaded.insert(FLoaded.end(), parts.begin(), parts.end());
}

void TFormReader::ReadProperty(TPersistent& object) {
    const std::wstring path = FParser.ReadName();
    const std::optional<TPropertyPlace> place = ResolvePath(object, path);
    if (!place)
        ThrowNoProperty(path);
    FParser.Expect(L'=');
    if (FParser.Accept(L'<'))
        return ReadCollection(*place);

    const TValue value = FParser.ReadValue();
    if (place->Property)
        Apply(*place, value);
    else if (!ReadDefinedProperty(*place->Object, place->Name, value, &FRoot))
        ThrowNoProperty(path);
}

void TFormReader::ReadCollection(const TPropertyPlace& place) {
    const bool isObject = place.Property && place.Property->Target;
    auto* collection = dynamic_cast<TCollection*>(isObject ? place.Property->Target(*place.Object) : nullptr);
    if (!collection)
        throw EReadError(Format(L"Property %s is no collection", place.Name));

    collection->Batch([&] {
        collection->Clear();
        while (!FParser.Accept(L'>')) {
            FParser.ExpectWord(L"item");
            TCollectionItem& item = collection->AddItem();
            while (!FParser.AcceptWord(L"end"))
                ReadProperty(item);
        }
    });
}

void TFormReader::Apply(const TPropertyPlace& place, const TValue& value) {
    const TProperty& property = *place.Property;
    if (property.Set)
        property.Set(*place.Object, value);
    else if (property.SetHandler)
        BindHandler(place, value);
    else if (property.SetTarget && value.IsNil())
        property.SetTarget(*place.Object, nullptr);
    else if (property.SetTarget)
        FFixups.push_back({place, value.AsIdent(), FParser.Line()});
    else
        throw EReadError(Format(L"Property %s is read-only", place.Name));
}

void TFormReader::BindHandler(const TPropertyPlace& place, const TValue& value) {
    const TMethod* method = FRoot.Properties().FindMethod(value.AsIdent());
    if (!method)
        throw EReadError(Format(L"Handler %s not found", value.AsIdent()));
    place.Property->SetHandler(*place.Object, method->Bind(FRoot));
}

void TFormReader::BindField(TComponent& component) {
    for (const TField& field : FRoot.Properties().Fields()) {
        if (SameText(field.Name, component.Name()))
            field.Bind(FRoot, component);
    }
}

void TFormReader::CheckFields() const {
    for (const TField& field : FRoot.Properties().Fields()) {
        if (!FRoot.FindComponent(field.Name))
            throw EReadError(Format(L"Component %s not found", field.Name));
    }
}

void TFormReader::ResolveReferences() {
    for (const auto& [place, name, line] : FFixups) {
        FFixupLine = line;
        TComponent* target = SameText(name, FRoot.Name()) ? &FRoot : FRoot.FindComponent(name);
        if (!target)
            throw EReadError(Format(L"Component %s not found", name));
        place.Property->SetTarget(*place.Object, target);
    }
}

} // namespace vexo
