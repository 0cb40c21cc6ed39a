#pragma once

#include "base/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vexo {

// Lines that are found by name in constant time, without regard to case. Of two equal names the first is found.
// TIniText owns one for its section names and one for each section's lines; for one thread.
class TIniHashedStringList {
public:
    // Gives a line's name, if it has one.
    using TNameOf = std::optional<std::wstring_view> (*)(std::wstring_view line);

    explicit TIniHashedStringList(TNameOf nameOf) : FNameOf(nameOf) {}

    const TTexts& Lines() const { return FLines; }
    std::optional<std::size_t> IndexOfName(std::wstring_view name) const;

    void Add(std::wstring line);
    // Replaces the line of the same name, or adds it.
    void Put(std::wstring line);
    void Delete(std::size_t index);

private:
    void Enter(std::size_t index);

    TNameOf FNameOf;
    TTexts FLines;
    std::unordered_map<std::wstring, std::size_t> FIndexOfName;
};

} // namespace vexo
