#include "offers/offer_building.h"

#include "engine/ini/ini_text.h"
#include "offers/display/display_model.h"
#include "offers/samples.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

// Like "A B / C+D E": the welcome offers, then the pages. A page without texts has a question mark.
std::wstring Describe(const TOffers& offers) {
    TTexts words;
    for (const TWelcomeRec& offer : offers.Welcome)
        words.push_back(offer.Section);
    words.emplace_back(L"/");
    for (const TInstallingRec& page : offers.Pages) {
        EXPECT_EQ(&page, &offers.Pages.at(page.Index));
        words.push_back(page.Single ? page.Single->Section + (page.Single->Texts ? L"" : L"?")
                                    : page.Left->Section + L"+" + page.Right->Section);
    }
    return Join(words, L" ");
}

TOffers Build(std::wstring_view order, TInstallJSONHelper& model) {
    const std::wstring singleOnly =
        EncodeOfferJson(L"{'key_word': 'Cbare', 'location_after_welcome': {'English': [" + PictureEntries(1) + L"]}}");
    const std::wstring noPictures =
        EncodeOfferJson(L"{'key_word': 'Lost', 'location_after_welcome': {'English': [" + PictureEntries(9) + L"]}}");
    const TIniText ini(
        L"[Order]\n" + ReplaceAll(order, L",", L"\n") + L"\n" + SampleProduct(L"A", L"CheckYesW=1,Shw_Bullet_Style=2") +
        SampleProduct(L"B", L"CheckYesAw=1") + SampleProduct(L"D") + SampleProduct(L"No") +
        SampleProduct(L"C1", L"Shw_combination=1") + SampleProduct(L"C2", L"Shw_combination=1") +
        SampleProduct(L"C3", L"Shw_combination=1") + SampleProduct(L"Cno", L"Shw_combination=1") +
        SampleProduct(L"Cbare", L"Shw_combination=1,Shw_content=" + singleOnly) +
        SampleProduct(L"Lost", L"Shw_content=" + noPictures) + SampleProduct(L"Type0", L"Shw_type=0") +
        SampleProduct(L"Type2", L"Shw_type=2") + SampleProduct(L"Junk", L"Shw_content=!junk!") +
        SampleProduct(L"Quote", L"Inst_section=a\" \"/Config=x") + SampleProduct(L"Slash", L"Inst_section=a\\") +
        SampleProduct(L"Switch", L"Inst_section=/Config=x"));
    return BuildOffers(ini, model, L"French", [](const std::wstring& name) { return !EndsWithText(name, L"no"); });
}

TEST(OfferBuilding, FollowsOrderCombinationsAndDepth) {
    const TLocalServer server;
    ServePictures(server);
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L"/"},
        {L"W_order=D; ;B;A", L"D B /"},
        {L"W_order=Missing;No;Junk;Lost;A;a;B", L"A B /"},
        {L"W_order=A,Aw_order=a;B;D", L"A / B"},
        {L"W_order=Quote;Slash;Switch,Aw_order=Quote;Slash;Switch", L"/"},
        {L"Aw_order=Missing;No;Junk;Lost;Type2;Cbare;A", L"/ A"},
        {L"Aw_order=Type0;A", L"/ Type0?"},
        {L"Aw_order=C1;B;Cno;Cbare;C2;C3", L"/ C1+C2"},
        {L"Aw_order=C1;B;c1", L"/ C1"},
        {L"W_order=C2,Aw_order=C1;C2", L"C2 / C1"},
        {L"Aw_order=A;B;D,Shw_next=1", L"/ A B"},
        {L"Aw_order=A;B;D,Shw_next_deep=3", L"/ A"},
        {L"Aw_order=C1;A;C2;C3;B,Shw_next=1,Shw_next_deep=3", L"/ C1+C2 A C3"},
    };
    for (const auto& [order, expected] : cases) {
        TInstallJSONHelper model;
        EXPECT_EQ(Describe(Build(order, model)), expected) << order;
    }
}

TEST(OfferBuilding, FillsTheRecordsFromTheKeysOfTheirPlace) {
    const TLocalServer server;
    ServePictures(server);
    TInstallJSONHelper model;
    const TOffers welcome = Build(L"W_order=A;B", model);
    EXPECT_TRUE(welcome.Welcome.at(0).YesFirst && !welcome.Welcome.at(1).YesFirst);
    EXPECT_FALSE(welcome.Welcome.at(0).Picked || welcome.Welcome.at(0).Install);
    const TOffers pages = Build(L"Aw_order=A;B,Shw_next=1", model);
    const TSingleRec& first = pages.Pages.at(0).Single.value();
    const TSingleRec& second = pages.Pages.at(1).Single.value();
    EXPECT_EQ(std::tuple(first.YesFirst, first.BulletStyle, first.Version), std::tuple(false, 2, L"2.0"));
    EXPECT_EQ(std::tuple(second.YesFirst, second.BulletStyle, second.InstallSection), std::tuple(true, 1, L"get B"));
}

} // namespace
} // namespace vexo
