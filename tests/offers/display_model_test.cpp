#include "offers/display/display_model.h"

#include "base/format.h"
#include "base/message_pump.h"
#include "imaging/png/png_image.h"
#include "offers/samples.h"
#include "support/base_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TInstallJSONHelper ModelOfThreeLanguages() {
    TInstallJSONHelper model;
    EXPECT_TRUE(model.ParseShowContent(EncodeOfferJson(Format(LR"({'key_word': 'PLQ',
        'location_welcome': {'German': [{'field_code': 'legal_ex', 'text': '<a href=u>'},
            {'field_code': 'label', 'text': 'Angebot'}, {'field_code': 'label_vexo', 'text': 'Von Vexo'}], 'English': 5},
        'location_after_welcome': {
            'English': [%s, {'field_code': 'checkbox_no', 'text': 'No'}, {'field_code': 'title', 'text': 'Title'},
                {'field_code': 'subtitle', 'text': 'Sub'}, {'field_code': 'legal', 'text': '<a href=u>EULA</a>'},
                {'field_code': 'bullet3', 'text': 'three'}, {'field_code': 'bullet7', 'text': 'seven'},
                {'field_code': 'bullet2', 'text': ''}, {'field_code': 'bullet1', 'text': 'one'}],
            'German': [{'field_code': 'title', 'text': 'Titel'}, {'field_code': 'bullet1', 'text': 'eins'},
                {'field_code': 'subtitle', 'text': 5}, {'field_code': []}, null],
            'French': [%s]}})",
                                                              PictureEntries(1), PictureEntries(2)))));
    return model;
}

TEST(DisplayModel, FillsGapsFromEnglish) {
    const TLocalServer server;
    ServePictures(server);
    TInstallJSONHelper model = ModelOfThreeLanguages();
    const TSingleLan* german = model.FindSingleLan(L"plq", L"GERMAN");
    const TSingleLan* english = model.FindSingleLan(L"PLQ", L"Polish");
    ASSERT_TRUE(german && english && german->IsValid());
    EXPECT_EQ(english->Bullets, (TTexts{L"three", L"one"}));
    EXPECT_EQ(german->Bullets, (TTexts{L"eins", L"one"}));
    EXPECT_EQ((TTexts{german->Title, german->Subtitle, german->NoText, german->Legal.Text, german->Legal.Links[0]}),
              (TTexts{L"Titel", L"Sub", L"No", L"<a>EULA</a>", L"u"}));
    EXPECT_EQ(server.Requests().size(), 2U);
    EXPECT_EQ(model.FindSingleLan(L"PLQ", L"French")->Image->Width(), 2);

    const TWelcomeLan* welcome = model.FindWelcomeLan(L"PLQ", L"German");
    EXPECT_EQ((TTexts{welcome->LegalEx, welcome->Label, welcome->BrandLabel}),
              (TTexts{L"<a href=u>", L"Angebot", L"Von Vexo"}));
    EXPECT_FALSE(welcome->IsValid());
    EXPECT_FALSE(model.FindWelcomeLan(L"PLQ", L"English"));
    EXPECT_FALSE(model.FindComboLan(L"PLQ", L"German"));
}

TEST(DisplayModel, ShowsTheEnglishPicturesUntilLateOnesArrive) {
    const TLocalServer server;
    ServePictures(server);
    TInstallJSONHelper model = ModelOfThreeLanguages();
    model.FindSingleLan(L"PLQ", L"English");
    model.SetPackageReady();
    const TSingleLan* french = model.FindSingleLan(L"PLQ", L"French");
    EXPECT_EQ(french->Image->Width(), 1);
    EXPECT_TRUE(PumpUntil([&] { return french->Image->Width() == 2 && french->Icon->Width() == 2; }, kPatience));
}

TEST(DisplayModel, TakesNoPictureThatIsDamagedOrUnverified) {
    for (const char* fault : {R"({"text": "no picture"})", R"({"drop_after": 40})",
                              R"({"host": "download", "redirect": "https://expired.vexo.localhost:8443/1.png"})"}) {
        const TLocalServer server;
        ServePictures(server);
        server.Fault(fault);
        EXPECT_FALSE(ModelOfThreeLanguages().FindSingleLan(L"PLQ", L"English")->IsValid()) << fault;
    }
}

TEST(DisplayModel, ReadsStyles) {
    std::wstring json = SampleStyleJson(Format(LR"('btn_image_option': [1, 2, 3, 4],
        'single_bullet_checkitem': {'image_nor': '%s', 'image_hover': 'https://a/b.png'})",
                                               UpperCase(SamplePng(2))));
    json = ReplaceAll(json, L"'yes_btn'", L"'combo_label': {'size': -16, 'link_color': 255}, 'yes_btn'");
    json = ReplaceAll(json, L"'color_bg_top': 13", L"'btn_pos': {'top_offset': 7, 'maxwidth': 9}, 'color_bg_top': 13");
    TInstallJSONHelper model;
    EXPECT_FALSE(model.Parse(EncodeOfferJson(L"{'key_word': 'other'}")));
    ASSERT_TRUE(model.Parse(EncodeOfferJson(json)));
    const auto& [common, welcome, combo, single] = model.Styles();
    EXPECT_EQ((std::vector{common.InstallerWidth, common.YesButtonFont.DownColor, welcome.Height, combo.BulletSpacing,
                           combo.TagFont.Size, combo.TagFont.LinkColor, single.BackgroundBottom, single.NextPos.Top,
                           single.NextPos.Left, single.NextPos.MaxWidth}),
              (std::vector{900, 4, 132, 12, -16, 255, 14, 7, 0, 9}));
    EXPECT_EQ(common.YesButtonGrid, (TNineGrid{1, 2, 3, 4}));
    EXPECT_EQ(single.BulletMarkImages.Normal->Width(), 2);
    EXPECT_FALSE(single.BulletMarkImages.Hover);
}

TEST(DisplayModel, RefusesDamagedJson) {
    const std::wstring good = SampleStyleJson();
    for (const std::wstring& json :
         TTexts{L"", L"[]", L"{'key_word': 1}", std::wstring(100'000, L'['), ReplaceAll(good, L"dis_color", L"x"),
                ReplaceAll(good, L"pic_setting", L"x"), ReplaceAll(good, L"132", L"'132'"),
                ReplaceAll(good, L"900", L"2000000000"), SampleStyleJson(L"'radio_image': {'image_nor': '89504e47z'}"),
                SampleStyleJson(L"'radio_image': {'image_nor': '89504e47'}")})
        EXPECT_THROW(TInstallJSONHelper().Parse(EncodeOfferJson(json)), Exception) << json.substr(0, 400);
    for (const wchar_t* json : {L"", L"[]", L"{}", L"{'key_word': {}}"})
        EXPECT_FALSE(TInstallJSONHelper().ParseShowContent(EncodeOfferJson(json))) << json;
}

TEST(OfferLinks, AreCutOutAndOpenedOnlyWhenTheyLeadToTheWeb) {
    const TLinkedText cut = CutLinks(L"<a href=\"U1\">a</a> <a href=U2>b</a> <a href=U3>c</a>");
    EXPECT_EQ(cut.Text, L"<a>a</a> <a>b</a> <a href=U3>c</a>");
    EXPECT_EQ(cut.Links, (std::array<std::wstring, 2>{L"\"U1\"", L"U2"}));

    EXPECT_EQ(WebAddressOf(L"\"https://a/b c\""), L"https://a/b%20c");
    EXPECT_EQ(WebAddressOf(L"'HTTP://a'"), L"HTTP://a");
    for (const wchar_t* link : {L"", L"\"", L"calc.exe", L"file:///c:/x", L"\\\\host\\x", L"http://a\" --flag \""})
        EXPECT_EQ(WebAddressOf(link), L"") << link;
}

} // namespace
} // namespace vexo
