#pragma once

#include "ui/component.h"

#include <string>
#include <string_view>

namespace vexo {

class TCollection;

// The form text of a component and of what it holds. Handlers are left out: a bound event does not know their names.
std::wstring WriteFormText(TComponent& root);

// One run of WriteFormText, as WriteState sees it.
class TFormWriter {
public:
    explicit TFormWriter(TComponent& root) : FRoot(root) {}

    void WriteComponent(TComponent& component);
    // Writes the properties and children of the component.
    void WriteBody(TComponent& component);

    const std::wstring& Text() const { return FText; }

private:
    void WriteProperties(TPersistent& object);
    void WriteCollection(const std::wstring& path, const TCollection& collection);
    void WriteLine(std::wstring_view line);

    TComponent& FRoot;
    std::wstring FText;
    std::size_t FDepth = 0;
};

} // namespace vexo
