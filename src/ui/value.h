#pragma once

// The values of form text, and how C++ types turn into them and back.

#include "base/bytes.h"
#include "base/exception.h"
#include "base/string_list.h"
#include "base/text.h"
#include "ui/enum_set.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexo {

// A form or a value that cannot be read.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

enum class TValueKind { Integer, Float, Ident, String, Set, List, Binary };

// One value of form text: 12, 1.5, clRed, 'text', [akLeft, akTop], ('a' 'b') or {00FF}. True, False and nil are
// identifiers. Asking for another kind than the value has throws EReadError.
class TValue {
public:
    static TValue Integer(std::int64_t number);
    static TValue Float(double number);
    static TValue Ident(std::wstring_view name);
    static TValue String(std::wstring_view text);
    static TValue Set(const TTexts& members);
    static TValue List(std::vector<TValue> items);
    static TValue Binary(TBytes bytes);
    static TValue Nil() { return Ident(L"nil"); }

    TValue();
    TValue(const TValue& other);
    TValue(TValue&& other) noexcept;
    TValue& operator=(const TValue& other);
    TValue& operator=(TValue&& other) noexcept;
    ~TValue();

    TValueKind Kind() const { return FKind; }
    bool IsNil() const;
    bool operator==(const TValue& other) const;

    std::int64_t AsInteger() const;
    // Takes an integer too.
    double AsFloat() const;
    const std::wstring& AsIdent() const;
    const std::wstring& AsString() const;
    TTexts AsSet() const;
    const std::vector<TValue>& AsList() const;
    const TBytes& AsBinary() const;

private:
    void Require(TValueKind kind) const;

    TValueKind FKind = TValueKind::Integer;
    std::int64_t FInteger = 0;
    double FFloat = 0;
    std::wstring FText;
    std::vector<TValue> FItems;
    TBytes FBytes;
};

[[noreturn]] void ThrowInvalidValue();

enum class TPropertyKind { Integer, Char, Enumeration, Float, String, Set, Strings, Object, Reference, Event };

// How a property of type T is written. A type with rules of its own, such as a colour (a number that may have a name),
// specialises this next to its definition.
template <typename T>
struct TValueTraits;

// An enumeration that counts up from 0 becomes a property type by naming its members, separated by single blanks:
//     constexpr std::wstring_view EnumNames(TTextLayout) { return L"tlTop tlCenter tlBottom"; }
template <typename E>
concept NamedEnum = requires(E member) {
    { EnumNames(member) } -> std::same_as<std::wstring_view>;
};

TValue EnumToValue(std::wstring_view names, int ordinal);
int EnumFromValue(std::wstring_view names, const TValue& value);
TValue SetToValue(std::wstring_view names, std::uint32_t bits);
std::uint32_t SetFromValue(std::wstring_view names, const TValue& value);

template <NamedEnum E>
struct TValueTraits<E> {
    static constexpr TPropertyKind kKind = TPropertyKind::Enumeration;
    static TValue ToValue(E member) { return EnumToValue(EnumNames(E{}), static_cast<int>(member)); }
    static E FromValue(const TValue& value) { return static_cast<E>(EnumFromValue(EnumNames(E{}), value)); }
};

template <NamedEnum E>
struct TValueTraits<TEnumSet<E>> {
    static constexpr TPropertyKind kKind = TPropertyKind::Set;
    static TValue ToValue(TEnumSet<E> set) { return SetToValue(EnumNames(E{}), set.Bits()); }
    static TEnumSet<E> FromValue(const TValue& value) {
        return TEnumSet<E>::FromBits(SetFromValue(EnumNames(E{}), value));
    }
};

template <std::integral T>
struct TValueTraits<T> {
    static constexpr TPropertyKind kKind = TPropertyKind::Integer;
    static TValue ToValue(T number) { return TValue::Integer(static_cast<std::int64_t>(number)); }
    static T FromValue(const TValue& value) {
        if (!std::in_range<T>(value.AsInteger()))
            ThrowInvalidValue();
        return static_cast<T>(value.AsInteger());
    }
};

template <std::floating_point T>
struct TValueTraits<T> {
    static constexpr TPropertyKind kKind = TPropertyKind::Float;
    static TValue ToValue(T number) { return TValue::Float(number); }
    static T FromValue(const TValue& value) { return static_cast<T>(value.AsFloat()); }
};

template <>
struct TValueTraits<bool> {
    static constexpr TPropertyKind kKind = TPropertyKind::Enumeration;
    static TValue ToValue(bool flag);
    static bool FromValue(const TValue& value);
};

template <>
struct TValueTraits<wchar_t> {
    static constexpr TPropertyKind kKind = TPropertyKind::Char;
    static TValue ToValue(wchar_t character);
    static wchar_t FromValue(const TValue& value);
};

template <>
struct TValueTraits<std::wstring> {
    static constexpr TPropertyKind kKind = TPropertyKind::String;
    static TValue ToValue(std::wstring_view text) { return TValue::String(text); }
    static const std::wstring& FromValue(const TValue& value) { return value.AsString(); }
};

template <>
struct TValueTraits<std::wstring_view> : TValueTraits<std::wstring> {};

template <>
struct TValueTraits<TTexts> {
    static constexpr TPropertyKind kKind = TPropertyKind::Strings;
    static TValue ToValue(const TTexts& lines);
    static TTexts FromValue(const TValue& value);
};

template <>
struct TValueTraits<TStringList> {
    static constexpr TPropertyKind kKind = TPropertyKind::Strings;
    static TValue ToValue(const TStringList& lines);
    static TStringList FromValue(const TValue& value);
};

} // namespace vexo
