#include "engine/json/json_value.h"

#include "base/encoding.h"
#include "base/format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace vexo {

// Takes the parser's events, whose names are the library's.
// NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static)
class TJsonValue::TBuilder {
public:
    TJsonValue TakeRoot() { return std::move(FOpen.front().FChildren.front()); }

    bool null() { return Add(Make(TKind::Null)); }
    bool boolean(bool /*value*/) { return Add(Make(TKind::Other)); }
    bool number_float(double /*value*/, const std::string& /*text*/) { return Add(Make(TKind::Other)); }
    bool number_integer(std::int64_t value) { return AddInteger(value); }
    bool number_unsigned(std::uint64_t value) { return AddInteger(value); }
    bool binary(const auto& /*bytes*/) { return false; }
    bool parse_error(const auto&... /*details*/) { return false; }

    bool string(const std::string& text) {
        TJsonValue value = Make(TKind::String);
        value.FText = FromUtf8(text);
        return Add(std::move(value));
    }

    bool key(const std::string& name) {
        FName = FromUtf8(name);
        return true;
    }

    bool start_object(std::size_t /*count*/) { return Open(TKind::Object); }
    bool start_array(std::size_t /*count*/) { return Open(TKind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

private:
    TJsonValue Make(TKind kind) {
        TJsonValue value;
        value.FKind = kind;
        value.FName = std::exchange(FName, {});
        return value;
    }

    bool Add(TJsonValue value) {
        FOpen.back().FChildren.push_back(std::move(value));
        return true;
    }

    bool AddInteger(auto number) {
        const bool fits = std::in_range<std::int32_t>(number) || std::in_range<std::uint32_t>(number);
        TJsonValue value = Make(fits ? TKind::Integer : TKind::Other);
        value.FInteger = static_cast<std::int32_t>(number);
        return Add(std::move(value));
    }

    bool Open(TKind kind) {
        constexpr std::size_t kMostDepth = 32;
        FOpen.push_back(Make(kind));
        return FOpen.size() <= kMostDepth;
    }

    bool Close() {
        TJsonValue value = std::move(FOpen.back());
        FOpen.pop_back();
        return Add(std::move(value));
    }

    // The arrays and objects that have not ended yet, on top of one that takes the root.
    std::vector<TJsonValue> FOpen = std::vector<TJsonValue>(1);
    std::wstring FName;
};
// NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

std::optional<TJsonValue> TJsonValue::Parse(std::wstring_view text) {
    TBuilder builder;
    if (!nlohmann::ordered_json::sax_parse(ToUtf8(text), &builder))
        return std::nullopt;
    return builder.TakeRoot();
}

std::span<const TJsonValue> TJsonValue::Elements() const {
    return std::span(FChildren).first(IsArray() ? FChildren.size() : 0);
}

std::span<const TJsonValue> TJsonValue::Members() const {
    return std::span(FChildren).first(IsObject() ? FChildren.size() : 0);
}

const TJsonValue& TJsonValue::operator[](std::wstring_view name) const {
    static const TJsonValue kMissing;
    const std::span<const TJsonValue> members = Members();
    const auto found = std::ranges::find(members, name, &TJsonValue::FName);
    return found != members.end() ? *found : kMissing;
}

const TJsonValue& TJsonValue::RequireObject() const {
    Require(IsObject());
    return *this;
}

const std::wstring& TJsonValue::RequireText() const {
    Require(IsString());
    return FText;
}

std::int32_t TJsonValue::RequireInteger() const {
    Require(FKind == TKind::Integer);
    return FInteger;
}

void TJsonValue::Require(bool condition) const {
    if (!condition)
        throw EJsonError(IsNull() ? L"A JSON value is missing"
                                  : Format(L"JSON value \"%s\" has the wrong type", FName));
}

std::wstring QuoteJson(std::wstring_view text) {
    std::wstring quoted = L"\"";
    for (const wchar_t c : text) {
        if (c == L'"' || c == L'\\')
            quoted += {L'\\', c};
        else if (c < L' ')
            quoted += Format(L"\\u%.4x", int{c});
        else
            quoted += c;
    }
    return quoted + L'"';
}

} // namespace vexo
