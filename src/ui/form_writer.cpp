#include "ui/form_writer.h"

#include "base/format.h"
#include "base/scope.h"
#include "ui/collection.h"
#include "ui/form_text.h"
#include "ui/property_path.h"

namespace vexo {

std::wstring WriteFormText(TComponent& root) {
    TFormWriter writer(root);
    writer.WriteComponent(root);
    return writer.Text();
}

void TFormWriter::WriteComponent(TComponent& component) {
    WriteLine(Format(L"object %s: %s", component.Name(), component.ClassName()));
    component.WriteState(*this);
    WriteLine(L"end");
}

void TFormWriter::WriteBody(TComponent& component) {
    WriteProperties(component);

    std::vector<TComponent*> children = component.GetChildren();
    if (&component == &FRoot) {
        for (TComponent* own : FRoot.Components()) {
            if (!own->HasParent())
                children.push_back(own);
        }
    }
    // What the text did not make, or could not name, is the business of the code that made it.
    const TScopedValue depth(FDepth, FDepth + 1);
    for (TComponent* child : children) {
        if (child->Owner() == &FRoot && !child->IsSubComponent() && !child->Name().empty())
            WriteComponent(*child);
    }
}

void TFormWriter::WriteProperties(TPersistent& object) {
    const TScopedValue depth(FDepth, FDepth + 1);
    VisitStoredValues(
        object, &FRoot,
        {[this](const std::wstring& path, const TValue& value) { WriteLine(path + L" = " + FormatValue(value)); },
         [this](const std::wstring& path, TCollection& collection) { WriteCollection(path, collection); }});
}

void TFormWriter::WriteCollection(const std::wstring& path, const TCollection& collection) {
    if (collection.Count() == 0)
        return;
    WriteLine(path + L" = <");
    for (int index = 0; index < collection.Count(); ++index) {
        const TScopedValue depth(FDepth, FDepth + 1);
        WriteLine(L"item");
        WriteProperties(collection.Item(index));
        WriteLine(L"end");
    }
    WriteLine(L">");
}

void TFormWriter::WriteLine(std::wstring_view line) {
    FText.append(2 * FDepth, L' ').append(line).append(L"\n");
}

} // namespace vexo
