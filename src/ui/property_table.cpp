#include "ui/property_table.h"

#include "base/format.h"
#include "base/text.h"

#include <algorithm>

namespace vexo {
namespace {

template <typename TEntry>
const TEntry* FindByName(const std::vector<TEntry>& entries, std::wstring_view name) {
    const auto found = std::ranges::find_if(entries, [&](const TEntry& entry) { return SameText(entry.Name, name); });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

TPropertyTable::TPropertyTable(std::wstring_view className, const TPropertyTable* base)
    : FClassName(className), FBase(base) {}

TPropertyTable::TPropertyTable(TPropertyTable&&) noexcept = default;
TPropertyTable::~TPropertyTable() = default;

bool TPropertyTable::InheritsFrom(std::wstring_view className) const {
    return SameText(FClassName, className) || (FBase && FBase->InheritsFrom(className));
}

const TProperty* TPropertyTable::Find(std::wstring_view name) const {
    const TProperty* own = FindByName(FProperties, name);
    return own || !FBase ? own : FBase->Find(name);
}

std::vector<const TProperty*> TPropertyTable::All() const {
    std::vector<const TProperty*> all = FBase ? FBase->All() : std::vector<const TProperty*>();
    for (const TProperty& property : FProperties) {
        const auto inherited = std::ranges::find(all, property.Name, &TProperty::Name);
        if (inherited == all.end())
            all.push_back(&property);
        else
            *inherited = &property;
    }
    return all;
}

const TMethod* TPropertyTable::FindMethod(std::wstring_view name) const {
    const TMethod* own = FindByName(FMethods, name);
    return own || !FBase ? own : FBase->FindMethod(name);
}

TProperty& TPropertyTable::Append(const wchar_t* name, TPropertyKind kind) {
    TProperty& property = FProperties.emplace_back();
    property.Name = name;
    property.Kind = kind;
    return property;
}

void TPropertyTable::Redeclare(const wchar_t* name) {
    const TProperty* inherited = FBase->Find(name);
    if (!inherited)
        throw EInvalidOperation(Format(L"%s inherits no property %s", FClassName, name));
    FProperties.push_back(*inherited);
}

void TPropertyTable::NeverStoreLast() {
    FProperties.back().Stored = [](const TPersistent&) { return false; };
}

} // namespace vexo
