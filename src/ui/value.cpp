#include "ui/value.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr std::wstring_view kBooleanNames = L"False True";

int OrdinalOf(std::wstring_view names, std::wstring_view name) {
    const TTexts members = Split(names, L' ');
    const auto found =
        std::ranges::find_if(members, [&](const std::wstring& member) { return SameText(member, name); });
    if (found == members.end())
        ThrowInvalidValue();
    return static_cast<int>(found - members.begin());
}

} // namespace

void ThrowInvalidValue() {
    throw EReadError(L"Invalid property value");
}

// Out of line, because every property of every class would otherwise carry a copy of them.
TValue::TValue() = default;
TValue::TValue(const TValue&) = default;
TValue::TValue(TValue&&) noexcept = default;
TValue& TValue::operator=(const TValue&) = default;
TValue& TValue::operator=(TValue&&) noexcept = default;
TValue::~TValue() = default;

// Written out, because Clang 14 crashes on a defaulted comparison that reaches itself through a member.
bool TValue::operator==(const TValue& other) const {
    return FKind == other.FKind && FInteger == other.FInteger && FFloat == other.FFloat && FText == other.FText &&
           FItems == other.FItems && FBytes == other.FBytes;
}

TValue TValue::Integer(std::int64_t number) {
    TValue value;
    value.FInteger = number;
    return value;
}

TValue TValue::Float(double number) {
    TValue value;
    value.FKind = TValueKind::Float;
    value.FFloat = number;
    return value;
}

TValue TValue::Ident(std::wstring_view name) {
    TValue value = String(name);
    value.FKind = TValueKind::Ident;
    return value;
}

TValue TValue::String(std::wstring_view text) {
    TValue value;
    value.FKind = TValueKind::String;
    value.FText = text;
    return value;
}

TValue TValue::Set(const TTexts& members) {
    TValue value;
    value.FKind = TValueKind::Set;
    for (const std::wstring& member : members)
        value.FItems.push_back(Ident(member));
    return value;
}

TValue TValue::List(std::vector<TValue> items) {
    TValue value;
    value.FKind = TValueKind::List;
    value.FItems = std::move(items);
    return value;
}

TValue TValue::Binary(TBytes bytes) {
    TValue value;
    value.FKind = TValueKind::Binary;
    value.FBytes = std::move(bytes);
    return value;
}

bool TValue::IsNil() const {
    return FKind == TValueKind::Ident && SameText(FText, L"nil");
}

std::int64_t TValue::AsInteger() const {
    Require(TValueKind::Integer);
    return FInteger;
}

double TValue::AsFloat() const {
    return FKind == TValueKind::Float ? FFloat : static_cast<double>(AsInteger());
}

const std::wstring& TValue::AsIdent() const {
    Require(TValueKind::Ident);
    return FText;
}

const std::wstring& TValue::AsString() const {
    Require(TValueKind::String);
    return FText;
}

TTexts TValue::AsSet() const {
    Require(TValueKind::Set);
    TTexts members;
    for (const TValue& member : FItems)
        members.push_back(member.FText);
    return members;
}

const std::vector<TValue>& TValue::AsList() const {
    Require(TValueKind::List);
    return FItems;
}

const TBytes& TValue::AsBinary() const {
    Require(TValueKind::Binary);
    return FBytes;
}

void TValue::Require(TValueKind kind) const {
    if (FKind != kind)
        ThrowInvalidValue();
}

TValue EnumToValue(std::wstring_view names, int ordinal) {
    return TValue::Ident(Split(names, L' ').at(static_cast<std::size_t>(ordinal)));
}

int EnumFromValue(std::wstring_view names, const TValue& value) {
    return OrdinalOf(names, value.AsIdent());
}

TValue SetToValue(std::wstring_view names, std::uint32_t bits) {
    TTexts members;
    for (std::wstring& name : Split(names, L' ')) {
        if ((bits & 1) != 0)
            members.push_back(std::move(name));
        bits >>= 1;
    }
    return TValue::Set(members);
}

std::uint32_t SetFromValue(std::wstring_view names, const TValue& value) {
    std::uint32_t bits = 0;
    for (const std::wstring& member : value.AsSet())
        bits |= std::uint32_t{1} << OrdinalOf(names, member);
    return bits;
}

TValue TValueTraits<bool>::ToValue(bool flag) {
    return EnumToValue(kBooleanNames, flag ? 1 : 0);
}

bool TValueTraits<bool>::FromValue(const TValue& value) {
    return EnumFromValue(kBooleanNames, value) != 0;
}

TValue TValueTraits<wchar_t>::ToValue(wchar_t character) {
    return TValue::String({&character, 1});
}

wchar_t TValueTraits<wchar_t>::FromValue(const TValue& value) {
    if (value.AsString().size() != 1)
        ThrowInvalidValue();
    return value.AsString().front();
}

TValue TValueTraits<TTexts>::ToValue(const TTexts& lines) {
    std::vector<TValue> items;
    items.reserve(lines.size());
    for (const std::wstring& line : lines)
        items.push_back(TValue::String(line));
    return TValue::List(std::move(items));
}

TTexts TValueTraits<TTexts>::FromValue(const TValue& value) {
    TTexts lines;
    for (const TValue& item : value.AsList())
        lines.push_back(item.AsString());
    return lines;
}

TValue TValueTraits<TStringList>::ToValue(const TStringList& lines) {
    return TValueTraits<TTexts>::ToValue({lines.begin(), lines.end()});
}

TStringList TValueTraits<TStringList>::FromValue(const TValue& value) {
    return TStringList(TValueTraits<TTexts>::FromValue(value));
}

} // namespace vexo
