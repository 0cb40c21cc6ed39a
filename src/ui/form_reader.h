#pragma once

#include "base/scope.h"
#include "ui/component.h"
#include "ui/form_text.h"
#include "ui/property_path.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// Builds a form or frame from resources/forms/<name>.form, which is embedded under that name; its constructor calls
// this. The root owns every component of the text, and its property table supplies the handlers and fields. Errors are
// EReadError and name file and line.
void LoadForm(TComponent& root, std::wstring_view name);
void LoadFormText(TComponent& root, std::wstring_view text, std::wstring_view fileName = L"form");

// One run over a form text, as ReadState sees it.
class TFormReader : TPinned {
public:
    TFormReader(TComponent& root, std::wstring_view text) : FRoot(root), FParser(text) {}

    void ReadRoot(std::wstring_view fileName);

    TComponent& Root() const { return FRoot; }
    // The component inside which the one being read stands; null for the root.
    TComponent* Parent() const { return FParent; }
    // Reads the properties and children of the component, up to its "end".
    void ReadBody(TComponent& component);

private:
    // A reference waits for the end of the text, since it may point forwards.
    struct TFixup {
        TPropertyPlace Place;
        std::wstring TargetName;
        int Line;
    };

    void Read();
    void ReadChild();
    void ReadComponent(TComponent& component);
    void ReadProperty(TPersistent& object);
    void ReadCollection(const TPropertyPlace& place);
    void Apply(const TPropertyPlace& place, const TValue& value);
    void BindHandler(const TPropertyPlace& place, const TValue& value);
    void BindField(TComponent& component);
    void ResolveReferences();
    void CheckFields() const;

    TComponent& FRoot;
    TFormTextParser FParser;
    TComponent* FParent = nullptr;
    std::vector<TFixup> FFixups;
    std::vector<TComponent*> FLoaded;
    // The line to blame once the parser has reached the end.
    std::optional<int> FFixupLine;
};

} // namespace vexo
