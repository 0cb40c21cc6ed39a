#include "installer/language/language.h"

#include "base/encoding.h"
#include "installer/language/language_names.h"
#include "skin/controls/image_button.h"
#include "skin/controls/image_note.h"
#include "skin/controls/label_note.h"
#include "skin/controls/rd_combo_box.h"
#include "skin/controls/rd_label.h"
#include "support/skin_aids.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/popup_menu.h"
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
T& AddNamed(TComponent& form, const wchar_t* name) {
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
    auto& title = AddNamed<TLabel>(*form, L"Title");
    auto& keyless = AddNamed<TLabel>(*form, L"Keyless");
    auto& panel = AddNamed<TPanel>(*form, L"Panel");
    auto& colours = AddNamed<TComboBox>(*form, L"Colours");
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

using LanguageOfSkins = TSkinTest;

TEST_F(LanguageOfSkins, TranslatesEachKindByItsOwnKeysAndHintsOnlyWhereTheyShow) {
    Form.SetName(L"Main");
    auto& note = AddNamed<TLabelNote>(Form, L"Note");
    note.Items().Add().Text = L"One";
    note.Items().Add().Text = L"Two";
    auto& shownPicture = AddNamed<TImageNote>(Form, L"ShownPicture");
    auto& quietPicture = AddNamed<TImageNote>(Form, L"QuietPicture");
    auto& shownButton = AddNamed<TRdImageButton>(Form, L"ShownButton");
    auto& quietButton = AddNamed<TRdImageButton>(Form, L"QuietButton");
    for (TControl* control : std::initializer_list<TControl*>{&shownPicture, &quietPicture, &shownButton, &quietButton})
        control->SetHint(L"Designed");
    shownPicture.SetShowHint(true);
    shownButton.SetShowHint(true);
    auto& text = AddNamed<TRdLabel>(Form, L"Text");
    auto& item = AddNamed<TMenuItem>(Form, L"Item");
    auto& choices = AddNamed<TRdComboBox>(Form, L"Choices");
    choices.SetItems({L"Red", L"Green"});

    LanguageOf(L"[KVR_Main]\nNote.Items[1].Caption=Zwei\nNote.Caption=Notiz\n"
               L"ShownPicture.Hint=Bild\nQuietPicture.Hint=Bild\n"
               L"ShownButton.Caption=Knopf\nShownButton.Hint=Tipp\nQuietButton.Caption=Still\nQuietButton.Hint=Tipp\n"
               L"Text.Caption=Beschriftung\nItem.Caption=Eintrag\nChoices.Items[0].Caption=Rot")
        .TranslateComponent(Form);

    EXPECT_EQ(note.Items()[0].Text, L"One");
    EXPECT_EQ(note.Items()[1].Text, L"Zwei");
    EXPECT_NE(note.Caption(), L"Notiz") << "a note shows its items";
    EXPECT_EQ(shownPicture.Hint(), L"Bild");
    EXPECT_EQ(quietPicture.Hint(), L"Designed");
    EXPECT_EQ(shownButton.Caption(), L"Knopf");
    EXPECT_EQ(shownButton.Hint(), L"Tipp");
    EXPECT_EQ(quietButton.Caption(), L"Still");
    EXPECT_EQ(quietButton.Hint(), L"Designed");
    EXPECT_EQ(text.Caption(), L"Beschriftung");
    EXPECT_EQ(item.Caption(), L"Eintrag");
    EXPECT_EQ(choices.Items(), (TTexts{L"Rot", L"Green"}));
}

} // namespace
} // namespace vexo
