#pragma once

// How a class publishes its properties. Include this in the source file only:
//
//     const TPropertyTable& TLabel::Properties() const {
//         static const TPropertyTable table = TProperties<TLabel>(L"TLabel", TGraphicControl::Properties())
//             .Add(L"Layout", &TLabel::Layout, &TLabel::SetLayout)
//             .Add(L"Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(true)
//             .Object(L"Font", &TLabel::Font).StoredIf(&TLabel::IsFontStored)
//             .Event(L"OnClick", &TLabel::OnClick);
//         return table;
//     }

#include "ui/persistent.h"
#include "ui/property_table.h"
#include "ui/value.h"

#include <any>
#include <functional>
#include <type_traits>
#include <utility>

namespace vexo {

// Builds the table of class T. Wherever a method is asked for, a function or lambda that takes the object will do.
template <typename T>
class TProperties {
public:
    TProperties(const wchar_t* className, const TPropertyTable& base) : FTable(className, &base) {}

    // NOLINTNEXTLINE(google-explicit-constructor): it ends the chain of calls
    operator TPropertyTable() { return std::move(FTable); }

    // A value of any type that has TValueTraits. Its default is the type's zero.
    template <typename TGetter, typename TSetter>
    TProperties& Add(const wchar_t* name, TGetter get, TSetter set) {
        AddGetter(name, get).Set = [set](TPersistent& object, const TValue& value) {
            std::invoke(set, Cast(object), TValueTraits<TResult<TGetter>>::FromValue(value));
        };
        return *this;
    }

    // A data member whose change has no further effect.
    template <typename V, typename C>
    requires std::is_object_v<V> TProperties& Add(const wchar_t* name, V C::*member) {
        return Add(name, member, [member](T& object, const V& value) { object.*member = value; });
    }

    template <typename TGetter>
    TProperties& ReadOnly(const wchar_t* name, TGetter get) {
        AddGetter(name, get);
        return NotStored();
    }

    // A persistent part of the object, given by a data member or by a getter that returns a reference.
    template <typename TGetter>
    TProperties& Object(const wchar_t* name, TGetter get) {
        FTable.Append(name, TPropertyKind::Object).Target = [get](TPersistent& object) -> TPersistent* {
            return &std::invoke(get, Cast(object));
        };
        return *this;
    }

    // Picks the getter out of a pair of const and non-const overloads.
    template <typename O, typename C>
    TProperties& Object(const wchar_t* name, O& (C::*get)()) {
        return Object<decltype(get)>(name, get);
    }

    // A pointer to another component, which a form gives by name.
    template <typename TGetter, typename TSetter>
    TProperties& Reference(const wchar_t* name, TGetter get, TSetter set) {
        TProperty& property = FTable.Append(name, TPropertyKind::Reference);
        property.Target = [get](TPersistent& object) -> TPersistent* { return std::invoke(get, Cast(object)); };
        property.SetTarget = [set](TPersistent& object, TPersistent* target) {
            std::invoke(set, Cast(object), Checked<TResult<TGetter>>(target));
        };
        return *this;
    }

    // A form may bind it to a handler with the same parameters, or with none.
    template <typename C, typename... TArguments>
    TProperties& Event(const wchar_t* name, TEvent<TArguments...> C::*event) {
        FTable.Append(name, TPropertyKind::Event).SetHandler = [event](TPersistent& object, const std::any& handler) {
            Cast(object).*event = HandlerFrom<TArguments...>(handler);
        };
        return *this;
    }

    // A notification whose sender must know when it gets a handler, and calls it without arguments.
    TProperties& Event(const wchar_t* name, void (T::*set)(std::function<void()>)) {
        FTable.Append(name, TPropertyKind::Event).SetHandler = [set](TPersistent& object, const std::any& handler) {
            (Cast(object).*set)(std::bind_front(HandlerFrom<TPersistent&>(handler), std::ref(object)));
        };
        return *this;
    }

    // Takes over a property of the base, so that the following calls can change how it is stored.
    TProperties& Redeclare(const wchar_t* name) {
        FTable.Redeclare(name);
        return *this;
    }

    // These three apply to the property before them.
    template <typename V>
    TProperties& Default(V value) {
        Last().Default = TValueTraits<V>::ToValue(value);
        return *this;
    }

    TProperties& NotStored() {
        FTable.NeverStoreLast();
        return *this;
    }

    // The test alone decides, unless a Default follows.
    template <typename TTest>
    TProperties& StoredIf(TTest test) {
        Last().Default.reset();
        Last().Stored = [test](const TPersistent& object) { return std::invoke(test, Cast(object)); };
        return *this;
    }

    // For forms and frames: a method that the text may name as a handler.
    template <typename... TArguments>
    TProperties& Handler(const wchar_t* name, void (T::*method)(TArguments...)) {
        FTable.FMethods.push_back({name, [method](TPersistent& form) -> std::any {
                                       return std::function<void(TArguments...)>(std::bind_front(method, &Cast(form)));
                                   }});
        return *this;
    }

    // For forms and frames: a member that points to the component of that name. The text must have it.
    template <typename TComponentClass>
    TProperties& Field(const wchar_t* name, TComponentClass* T::*member) {
        FTable.FFields.push_back({name, [member](TPersistent& form, TPersistent& component) {
                                      Cast(form).*member = Checked<TComponentClass*>(&component);
                                  }});
        return *this;
    }

private:
    template <typename TGetter>
    using TResult = std::remove_cvref_t<std::invoke_result_t<TGetter, const T&>>;

    static T& Cast(TPersistent& object) { return static_cast<T&>(object); }
    static const T& Cast(const TPersistent& object) { return static_cast<const T&>(object); }

    template <typename TPointer>
    static TPointer Checked(TPersistent* object) {
        const auto typed = dynamic_cast<TPointer>(object);
        if (object && !typed)
            ThrowInvalidValue();
        return typed;
    }

    template <typename... TArguments>
    static std::function<void(TArguments...)> HandlerFrom(const std::any& handler) {
        if (const auto* exact = std::any_cast<std::function<void(TArguments...)>>(&handler))
            return *exact;
        if (const auto* plain = std::any_cast<std::function<void()>>(&handler))
            return [call = *plain](TArguments...) { call(); };
        ThrowInvalidValue();
    }

    template <typename TGetter>
    TProperty& AddGetter(const wchar_t* name, TGetter get) {
        using TTraits = TValueTraits<TResult<TGetter>>;
        TProperty& property = FTable.Append(name, TTraits::kKind);
        property.Get = [get](const TPersistent& object) { return TTraits::ToValue(std::invoke(get, Cast(object))); };
        property.Default = TTraits::ToValue(TResult<TGetter>{});
        return property;
    }

    TProperty& Last() { return FTable.FProperties.back(); }

    TPropertyTable FTable;
};

} // namespace vexo
