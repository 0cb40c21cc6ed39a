#pragma once

#include "base/exception.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class EJsonError : public Exception {
public:
    using Exception::Exception;
};

// JSON that came from outside, for reading. Asking for what is not there, or is of another type, gives an empty answer;
// only the functions named "Require..." throw EJsonError.
//
// A value that owns its elements and members. Once parsed it never changes, so any number of threads may read it.
class TJsonValue {
public:
    // Nothing for a malformed text, or one that is nested deeper than any of our formats.
    static std::optional<TJsonValue> Parse(std::wstring_view text);

    bool IsNull() const { return FKind == TKind::Null; }
    bool IsString() const { return FKind == TKind::String; }
    bool IsArray() const { return FKind == TKind::Array; }
    bool IsObject() const { return FKind == TKind::Object; }

    // Of an object's member.
    const std::wstring& Name() const { return FName; }
    const std::wstring& Text() const { return FText; }
    std::span<const TJsonValue> Elements() const;
    std::span<const TJsonValue> Members() const;
    // The first member of exactly that name, or a null value.
    const TJsonValue& operator[](std::wstring_view name) const;

    const TJsonValue& RequireObject() const;
    const std::wstring& RequireText() const;
    // Of 32 bits, signed or not: colours fill them all.
    std::int32_t RequireInteger() const;

private:
    class TBuilder;
    enum class TKind { Null, Integer, String, Array, Object, Other };

    void Require(bool condition) const;

    TKind FKind = TKind::Null;
    std::int32_t FInteger = 0;
    std::wstring FName;
    std::wstring FText;
    std::vector<TJsonValue> FChildren;
};

// A text as a JSON string, with its quotes.
std::wstring QuoteJson(std::wstring_view text);

} // namespace vexo
