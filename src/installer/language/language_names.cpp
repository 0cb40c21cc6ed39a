#include "installer/language/language_names.h"

#include "base/text.h"

#include <algorithm>
#include <array>

namespace vexo {
namespace {

constexpr auto kItems = std::to_array<TLanguageItem>({
    {L"العــربيـة", L"Arabic"},
    {L"Български", L"Bulgarian"},
    {L"简体中文", L"ChineseSimp"},
    {L"正體中文", L"ChineseTrad"},
    {L"Čeština", L"Czech"},
    {L"Dansk", L"Danish"},
    {L"Nederlands", L"Dutch"},
    {L"English", L"English"},
    {L"Finnish", L"Finnish"},
    {L"Vlaams", L"Flemish"},
    {L"Français", L"French"},
    {L"Deutsch", L"German"},
    {L"Ελληνικά", L"Greek"},
    {L"עברית", L"Hebrew"},
    {L"Hungarian", L"Hungarian"},
    {L"Indonesia", L"Indonesian"},
    {L"Italiano", L"Italian"},
    {L"日本語", L"Japanese"},
    {L"한국어", L"Korean"},
    {L"Bahasa Malaysia", L"Malay"},
    {L"Norsk", L"Norwegian"},
    {L"Polski", L"Polish"},
    {L"Português", L"Portuguese_PT"},
    {L"Português(Brasil)", L"Portuguese_BR"},
    {L"Română", L"Romanian"},
    {L"Русский", L"Russian"},
    {L"Српски (ћирилица)", L"Serbian_cyrillic"},
    {L"Srpski (latinica)", L"Serbian_latin"},
    {L"Slovenčina SVK", L"Slovak"},
    {L"Slovenščina", L"Slovenian"},
    {L"Español", L"Spanish"},
    {L"Svenska", L"Swedish"},
    {L"Türkçe", L"Turkish"},
    {L"Українська", L"Ukrainian"},
});

struct TLanguageIds {
    const wchar_t* Name;
    std::array<std::uint16_t, 20> Ids; // filled up with zeros
};

constexpr auto kIds = std::to_array<TLanguageIds>({
    {L"Arabic",
     {1025, 2049, 3073, 4097, 5121, 6145, 7169, 8193, 9217, 10241, 11265, 12289, 13313, 14337, 15361, 16385}},
    {L"Bulgarian", {1026}},
    {L"Catalan", {1027}},
    {L"ChineseTrad", {1028, 3076, 4100, 4136, 5124}},
    {L"Czech", {1029}},
    {L"Danish", {1030}},
    {L"German", {1031}},
    {L"Greek", {1032}},
    {L"Spanish", {1034,  2058,  3082,  4106,  5130,  6154,  7178,  8202,  9226,  10250,
                  11274, 12298, 13322, 14346, 15370, 16394, 17418, 18442, 19466, 20490}},
    {L"Finnish", {1035}},
    {L"French", {1036, 2060, 3084, 4108, 5132, 6156}},
    {L"Hebrew", {1037}},
    {L"Hungarian", {1038}},
    {L"Italian", {1040}},
    {L"Japanese", {1041}},
    {L"Korean", {1042}},
    {L"Dutch", {1043}},
    {L"Norwegian", {1044}},
    {L"Polish", {1045}},
    {L"Portuguese_BR", {1046}},
    {L"Romanian", {1048}},
    {L"Russian", {1049}},
    {L"Slovak", {1051}},
    {L"Albanian", {1052}},
    {L"Swedish", {1053, 2077}},
    {L"Turkish", {1055}},
    {L"Indonesian", {1057}},
    {L"Ukrainian", {1058}},
    {L"Slovenian", {1060}},
    {L"Latvian", {1062}},
    {L"Vietnamese", {1066}},
    {L"Malayalam", {1100}},
    {L"ChineseSimp", {2052}},
    {L"Portuguese_PT", {2070}},
    {L"Srpski", {2074, 3098}},
    {L"Serbian_latin", {6170}},
    {L"Serbian_cyrillic", {7194}},
});

struct TSpelling {
    const wchar_t* Own;
    const wchar_t* Product;
};

constexpr auto kSpellings = std::to_array<TSpelling>({
    {L"Portuguese_BR", L"Portuguese(PT-BR)"},
    {L"Portuguese_PT", L"Portuguese(PT-PT)"},
    {L"Serbian_cyrillic", L"Serbian(Cyrillic)"},
    {L"Serbian_latin", L"Serbian(Latin)"},
});

auto SameAs(std::wstring_view name) {
    return [name](std::wstring_view other) { return SameText(name, other); };
}

} // namespace

std::span<const TLanguageItem> LanguageItems() {
    return kItems;
}

std::optional<std::size_t> LanguageIndex(std::wstring_view name) {
    const auto* item = std::ranges::find_if(kItems, SameAs(name), &TLanguageItem::Name);
    if (item == kItems.end())
        return std::nullopt;
    return item - kItems.begin();
}

std::wstring LanguageNameOfId(std::uint16_t id) {
    for (const TLanguageIds& language : kIds) {
        if (id != 0 && std::ranges::count(language.Ids, id) > 0)
            return language.Name;
    }
    return std::wstring(kEnglish);
}

std::wstring ToProductLanguageName(std::wstring_view name) {
    const auto* spelling = std::ranges::find_if(kSpellings, SameAs(name), &TSpelling::Own);
    return std::wstring(spelling == kSpellings.end() ? name : spelling->Product);
}

std::wstring FromProductLanguageName(std::wstring_view name) {
    const auto* spelling = std::ranges::find_if(kSpellings, SameAs(name), &TSpelling::Product);
    return std::wstring(spelling == kSpellings.end() ? name : spelling->Own);
}

std::wstring ChooseLanguageName(std::wstring_view savedName, std::uint16_t userLanguageId) {
    const auto index =
        LanguageIndex(savedName.size() > 1 ? FromProductLanguageName(savedName) : LanguageNameOfId(userLanguageId));
    return std::wstring(index ? kItems.at(*index).Name : kEnglish);
}

} // namespace vexo
