#include "ui/class_registry.h"

namespace vexo {

void TClassRegistry::Add(std::wstring_view name, TFactory factory) {
    FFactories[std::wstring(name)] = factory;
}

TClassRegistry::TFactory TClassRegistry::Find(std::wstring_view name) const {
    const auto found = FFactories.find(name);
    return found == FFactories.end() ? nullptr : found->second;
}

TClassRegistry& ComponentClasses() {
    static TClassRegistry registry;
    return registry;
}

} // namespace vexo
