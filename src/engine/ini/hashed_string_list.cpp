#include "engine/ini/hashed_string_list.h"

#include <utility>

namespace vexo {

std::optional<std::size_t> TIniHashedStringList::IndexOfName(std::wstring_view name) const {
    const auto found = FIndexOfName.find(UpperCase(name));
    return found != FIndexOfName.end() ? std::optional(found->second) : std::nullopt;
}

void TIniHashedStringList::Add(std::wstring line) {
    FLines.push_back(std::move(line));
    Enter(FLines.size() - 1);
}

void TIniHashedStringList::Put(std::wstring line) {
    const auto name = FNameOf(line);
    if (const auto index = name ? IndexOfName(*name) : std::nullopt)
        FLines[*index] = std::move(line);
    else
        Add(std::move(line));
}

void TIniHashedStringList::Delete(std::size_t index) {
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(index));
    FIndexOfName.clear();
    for (std::size_t i = 0; i < FLines.size(); ++i)
        Enter(i);
}

void TIniHashedStringList::Enter(std::size_t index) {
    if (const auto name = FNameOf(FLines[index]))
        FIndexOfName.try_emplace(UpperCase(*name), index);
}

} // namespace vexo
