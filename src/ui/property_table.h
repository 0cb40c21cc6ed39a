#pragma once

// What a class publishes by name, as those who read and write objects see it. Classes fill it through property.h.

#include "ui/persistent.h"
#include "ui/value.h"

#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vexo {

// One property. Which of the functions exist depends on the kind; a read-only property lacks its setter.
struct TProperty {
    std::wstring_view Name;
    TPropertyKind Kind = TPropertyKind::Integer;

    // The kinds from Integer to Strings. A value that does not fit throws EReadError.
    std::function<TValue(const TPersistent&)> Get;
    std::function<void(TPersistent&, const TValue&)> Set;
    // Object: the font, picture, collection or sub-component that is part of the object.
    // Reference: the component that the object points to, or null.
    std::function<TPersistent*(TPersistent&)> Target;
    // Reference: a target of the wrong class throws EReadError.
    std::function<void(TPersistent&, TPersistent*)> SetTarget;
    // Event: takes what TMethod::Bind gave. A handler with other parameters throws EReadError.
    std::function<void(TPersistent&, const std::any&)> SetHandler;

    // A form leaves out a value that equals this.
    std::optional<TValue> Default;
    // Without it the property is stored.
    std::function<bool(const TPersistent&)> Stored;

    bool IsStored(const TPersistent& object) const { return !Stored || Stored(object); }
};

// A method of a form that its text may name as the handler of an event.
struct TMethod {
    std::wstring_view Name;
    std::function<std::any(TPersistent& form)> Bind;
};

// A member of a form that points to the component of that name once the text has made it.
struct TField {
    std::wstring_view Name;
    std::function<void(TPersistent& form, TPersistent& component)> Bind;
};

// The table of one class, which goes on in that of its base. Names ignore case.
class TPropertyTable {
public:
    TPropertyTable(std::wstring_view className, const TPropertyTable* base);
    TPropertyTable(TPropertyTable&& other) noexcept;
    ~TPropertyTable();

    std::wstring_view ClassName() const { return FClassName; }
    // Whether the class has that name or derives from one that has.
    bool InheritsFrom(std::wstring_view className) const;

    const TProperty* Find(std::wstring_view name) const;
    // The base's properties come first; one that a class declares again keeps its place.
    std::vector<const TProperty*> All() const;

    const TMethod* FindMethod(std::wstring_view name) const;
    const std::vector<TField>& Fields() const { return FFields; }

private:
    template <typename T>
    friend class TProperties;

    TProperty& Append(const wchar_t* name, TPropertyKind kind);
    void Redeclare(const wchar_t* name);
    void NeverStoreLast();

    std::wstring_view FClassName;
    const TPropertyTable* FBase;
    std::vector<TProperty> FProperties;
    std::vector<TMethod> FMethods;
    std::vector<TField> FFields;
};

} // namespace vexo
