#include "installer/language/language.h"

#include "base/encoding.h"
#include "installer/language/language_names.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/form.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TLanguage LanguageOf(std::wstring_view table) {
    TLanguage language(L"KVR");
    TMemoryStream stream(EncodeTextFile(table));
    language.LoadFromStream(stream);
    return language;
}

template <typename T>
T& Add(TComponent& form, const wchar_t* name) {
    T& component = form.Create<T>();
    component.SetName(name);
    return component;
}

TEST(Language, AnswersMessagesOrTheFallback) {
    const TLanguage language = LanguageOf(L"[kvr_m]\r\n M_Sum = a=b \r\n;M_Old=x\r\nM_Empty=\r\n[KVR_M]\r\nM_Late=x");
    EXPECT_EQ(language.GetText(L"m_sum", L"fallback"), L"a=b");
    EXPECT_EQ(language.GetText(L"M_Empty", L"fallback"), L"");
    EXPECT_EQ(language.GetText(L"M_Old", L"fallback"), L"fallback");
    EXPECT_EQ(language.GetValue(L"M_Late"), L"");
}

TEST(Language, CarriesATableForEveryListedLanguageAndLoadsNothingElse) {
    TLanguage language(L"KVR");
    EXPECT_EQ(LanguageItems().size(), 34U);
    for (const TLanguageItem& item : LanguageItems()) {
        EXPECT_TRUE(language.LoadLanguage(item.Name)) << item.Name;
        EXPECT_NE(language.GetValue(L"M_FuncDes5"), L"") << item.Name;
    }

    language.LoadLanguage(L"japanese");
    for (const wchar_t* name : {L"", L"Catalan", L"Settings"})
        EXPECT_FALSE(language.LoadLanguage(name)) << name;
    EXPECT_EQ(language.ReadString(L"KVR_frmKVRDownloader", L"btnClose.Hint", L"Close"), L"閉じる");
}

TEST(Language, TranslatesAFormByItsComponentsNames) {
    const auto form = MakeComponent<TForm>(nullptr);
    form->SetName(L"Main");
    auto& title = Add<TLabel>(*form, L"Title");
    auto& keyless = Add<TLabel>(*form, L"Keyless");
    auto& panel = Add<TPanel>(*form, L"Panel");
    auto& colours = Add<TComboBox>(*form, L"Colours");
    keyless.SetCaption(L"Designed");
    panel.SetText(L"Designed");
    colours.SetItems({L"Red", L"Green"});
    colours.SetItemIndex(1);

    LanguageOf(L"[KVR_Main]\nMain.Caption=Fenster\nTitle.Caption=Titel\nPanel.Caption=Feld\n"
               L"Colours.Items[1].Caption=Grün\n[KVR_Other]\nKeyless.Caption=Fremd")
        .TranslateComponent(*form);

    EXPECT_EQ(form->Text(), L"Fenster");
    EXPECT_EQ(title.Caption(), L"Titel");
    EXPECT_EQ(keyless.Caption(), L"Designed");
    EXPECT_EQ(panel.Text(), L"Designed");
    EXPECT_EQ(colours.Items(), (TTexts{L"Red", L"Grün"}));
    EXPECT_EQ(colours.ItemIndex(), 1);
}

} // namespace
} // namespace vexo
