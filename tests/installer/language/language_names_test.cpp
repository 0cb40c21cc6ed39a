#include "installer/language/language_names.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(LanguageNames, TheSavedChoiceGoesBeforeThatOfWindows) {
    struct TCase {
        const wchar_t* Saved;
        std::uint16_t Id;
        const wchar_t* Chosen;
    };
    for (const auto& [saved, id, chosen] : std::initializer_list<TCase>{
             {L"", 1031, L"German"},
             {L"", 20490, L"Spanish"},
             {L"", 4100, L"ChineseTrad"},
             {L"", 2055, L"English"}, // the whole id counts, not its primary language
             {L"", 1100, L"English"}, // a name without a table
             {L"", 0, L"English"},
             {L"x", 1049, L"Russian"},
             {L"french", 1049, L"French"},
             {L"portuguese(pt-br)", 1049, L"Portuguese_BR"},
             {L"Klingon", 1049, L"English"},
         })
        EXPECT_EQ(ChooseLanguageName(saved, id), chosen) << saved << ' ' << id;
    EXPECT_EQ(LanguageIndex(L"Portuguese_BR"), 23U);
}

TEST(LanguageNames, TheProductSpellsSomeDifferently) {
    EXPECT_EQ(ToProductLanguageName(L"SERBIAN_LATIN"), L"Serbian(Latin)");
    EXPECT_EQ(ToProductLanguageName(L"German"), L"German");
    for (const TLanguageItem& item : LanguageItems())
        EXPECT_EQ(FromProductLanguageName(ToProductLanguageName(item.Name)), item.Name);
}

} // namespace
} // namespace vexo
