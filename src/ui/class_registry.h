#pragma once

#include "base/text.h"
#include "ui/component.h"

#include <map>
#include <string>
#include <string_view>

namespace vexo {

// The component classes that form texts may name. Start-up fills it, layer by layer, on the main thread.
class TClassRegistry {
public:
    using TFactory = TComponent& (*)(TComponent& owner);

    // A later class of the same name takes the place of the earlier.
    template <typename T>
    void Add(std::wstring_view name) {
        Add(name, [](TComponent& owner) -> TComponent& { return owner.Create<T>(); });
    }
    void Add(std::wstring_view name, TFactory factory);

    // Null for an unknown name.
    TFactory Find(std::wstring_view name) const;

private:
    std::map<std::wstring, TFactory, TLessText> FFactories;
};

TClassRegistry& ComponentClasses();

// Adds the controls and components of this layer.
void RegisterStandardClasses();

} // namespace vexo
