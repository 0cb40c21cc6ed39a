#pragma once

// The languages that the installer speaks. A language's name is also the name of its table among the resources.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

inline constexpr std::wstring_view kEnglish = L"English";

struct TLanguageItem {
    const wchar_t* Caption; // what the language list shows
    const wchar_t* Name;
};

// In the order of the language list.
std::span<const TLanguageItem> LanguageItems();
// A name's place in that list, in any case; nothing for a language without a table.
std::optional<std::size_t> LanguageIndex(std::wstring_view name);

// The name of a Windows language id; English for an unknown one. Some of these names have no table.
std::wstring LanguageNameOfId(std::uint16_t id);

// Main.ini and the offers spell four names differently, such as "Portuguese(PT-BR)" for "Portuguese_BR".
std::wstring ToProductLanguageName(std::wstring_view name);
std::wstring FromProductLanguageName(std::wstring_view name);

// The language to start in, always one of the list: that saved in Main.ini, if any, else that of the user's Windows.
std::wstring ChooseLanguageName(std::wstring_view savedName, std::uint16_t userLanguageId);

} // namespace vexo
