#include "offers/product_recommend.h"

#include "base/encoding.h"
#include "base/message_pump.h"
#include "engine/ini/ini_text.h"
#include "engine/routing/country.h"
#include "offers/eligibility/promotion_ini.h"
#include "offers/offer_package.h"
#include "offers/samples.h"
#include "support/base_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using namespace std::chrono_literals;

class OfferEngine : public testing::Test {
protected:
    OfferEngine() {
        WriteCachedCountry(L"DE");
        DeleteFileW(GetPromotionIniPath(L"KVR").c_str());
        ServePictures(Server);
    }

    static std::wstring Package(std::wstring_view lines) {
        return L"[Order]\nShw_Style=" + EncodeOfferJson(SampleStyleJson()) + L"\n" + ReplaceAll(lines, L",", L"\n") +
               L"\n[Download]\nInst_url=U\n" + SampleProduct(L"A") + SampleProduct(L"B") +
               SampleProduct(L"Bare", L"Shw_type=0") + SampleProduct(L"L", L"Shw_combination=1") +
               SampleProduct(L"R", L"Shw_combination=1");
    }

    TProductRecommend& Run(std::wstring_view package, const wchar_t* product = L"KVR",
                           std::chrono::milliseconds timeOut = kPatience) {
        Server.Put("update|backup*", "/offers", AsBytes(ToUtf8(package)));
        Engine.emplace(product, L"English", L" 4.2 ", LoadSettings(), MakeScratchFolder());
        Engine->OnTerminate = [this] { Terminated = true; };
        Engine->DownloadOfferPackage(Server.Url("update", "/offers"), timeOut);
        return *Engine;
    }

    bool Terminates() {
        const bool terminated = PumpUntil([this] { return Terminated; }, kPatience);
        Terminated = false;
        return terminated;
    }

    bool Receives(const std::string& record) const {
        return PumpUntil([&] { return Server.Call("statistics").find(record) != std::string::npos; }, kPatience);
    }

    static void Accept(TOfferRec& offer) { offer.Picked = offer.Install = true; }
    // As the welcome frame does with an offer that it has in sight.
    static TWelcomeRec& ShowFirstWelcome(TProductRecommend& engine) {
        TWelcomeRec& offer = engine.WelcomeOffers().front();
        engine.ShowWelcome(offer);
        return offer;
    }

    TLocalServer Server;
    std::optional<TProductRecommend> Engine;
    bool Terminated = false;
};

TEST_F(OfferEngine, HandsOutOffersReportsThemAndOffersNoVersionTwice) {
    const std::wstring package = Package(L"W_order=A,Aw_order=Bare;L;R;B,Shw_next=1,Shw_next_deep=3,[Stat],"
                                         L"Stat_New_url=" +
                                         Server.Url("stats", "/record.php"));
    TProductRecommend& engine = Run(package);
    TWelcomeRec& welcome = ShowFirstWelcome(engine);
    engine.SetLanguage(L"German");
    EXPECT_EQ(welcome.Texts->Checkbox.Text, L"Ja");
    Accept(welcome);
    engine.PostWelcomeStat(false);
    EXPECT_TRUE(Receives(R"(true, "text": "app=ins_w_kvr4&lan=de&A_show=1&A_pick=1&A_inst=1")"));

    const TInstallingRec* page = engine.NextInstallingRec();
    ASSERT_TRUE(page && page->Kind() == TPageKind::Combination);
    engine.ShowInstalling(*page);
    Accept(engine.GetInstallingRec(page->Index)->Right.value());
    engine.PostInstallingStat(false);
    EXPECT_TRUE(Receives(R"("app=ins_aw_kvr4&lan=de&LR_show=1&LR_pick_R=1&LR_inst_R=1")"));
    EXPECT_EQ(engine.GetDownloaderArgs() + engine.InstallSectionArgs(), LR"( "/Config=U"  "get A" "get R")");
    EXPECT_FALSE(engine.GetInstallingRec(3));
    EXPECT_FALSE(Terminated);

    // Only B, whose page was not reached, is left for a second run.
    EXPECT_FALSE(Run(package).HasWelcome());
    EXPECT_EQ(Engine->NextInstallingRec()->Single.value().Section, L"B");
    EXPECT_FALSE(Engine->NextInstallingRec());
    EXPECT_FALSE(Engine->NextInstallingRec());
}

TEST_F(OfferEngine, TerminatesAfterACancelHoweverThePostGoes) {
    Accept(ShowFirstWelcome(Run(Package(L"W_order=A"))));
    Engine->PostWelcomeStat(true);
    ASSERT_TRUE(Terminates());
    EXPECT_EQ(Server.Requests("stats").at(0).Body, "app=ins_w_kvr4%26lan%3Den%26A_show%3D1%26A_pick%3D1");
    EXPECT_EQ(Engine->InstallSectionArgs(), L"");

    Server.Fault(R"({"host": "stats|backup*", "dead": true})");
    Engine->PostWelcomeStat(true);
    EXPECT_TRUE(Terminates());
    Engine->PostInstallingStat(true);
    EXPECT_TRUE(Terminates());
}

TEST_F(OfferEngine, ACancelWaitsForABackupBehindASilentPrimaryButNoLonger) {
    Accept(ShowFirstWelcome(Run(Package(L"W_order=A"))));
    const auto cancel = [this] {
        const auto start = std::chrono::steady_clock::now();
        Engine->PostWelcomeStat(true);
        EXPECT_TRUE(PumpUntil([this] { return Terminated; }, kLongestStatisticsPost + 2s));
        Terminated = false;
        return std::chrono::steady_clock::now() - start;
    };
    Server.Fault(R"({"host": "stats", "silent": true})");
    EXPECT_LT(cancel(), kLongestStatisticsPost);
    EXPECT_TRUE(Receives(R"("host": "backup1")"));

    // Each of the three hosts would take a request's whole time-out.
    Server.Fault(R"({"host": "backup*", "silent": true})");
    EXPECT_GT(cancel(), kLongestStatisticsPost - 2s);
}

TEST_F(OfferEngine, ReportsNoWelcomeOfferThatCameTooLate) {
    Server.Fault(R"({"host": "versions", "silent": true})");
    TProductRecommend& engine = Run(Package(L"W_order=A,Aw_order=B"), L"KVR", 200ms);
    EXPECT_FALSE(engine.HasWelcome() || engine.HasInstalling());
    engine.SetLanguage(L"German");
    Server.ClearFaults();
    ASSERT_TRUE(PumpUntil([&] { return !engine.IsFetching(); }, kPatience));
    EXPECT_TRUE(engine.HasInstalling());
    engine.PostWelcomeStat(true);
    EXPECT_TRUE(Terminates());
    EXPECT_TRUE(Server.Requests("stats").empty());
    EXPECT_EQ(engine.WelcomeOffers().front().Texts->Checkbox.Text, L"Ja");
}

TEST_F(OfferEngine, FailsOverForItsOwnBrandOnly) {
    Server.Fault(R"({"host": "update|backup1", "status": 503})");
    EXPECT_FALSE(Run(Package(L"W_order=A"), L"ZQV").HasWelcome());
    EXPECT_TRUE(Server.Requests("backup*").empty());
    EXPECT_TRUE(Run(Package(L"W_order=A")).HasWelcome());
    EXPECT_EQ(Engine->GetDownloaderArgs(),
              LR"( "/Config=U"  "/OriginalUrl=update.vexo.localhost" "/BackupUrl=backup2.vexo.localhost")");
}

TEST_F(OfferEngine, StaysAwayFromThePrimaryHostsInUkraine) {
    WriteCachedCountry(L"UA");
    ShowFirstWelcome(Run(Package(L"W_order=A")));
    Engine->PostWelcomeStat(true);
    EXPECT_TRUE(Terminates());
    EXPECT_TRUE(Receives(R"("host": "backup1")"));
    EXPECT_TRUE(Server.Requests("update|stats").empty());
}

TEST_F(OfferEngine, MakesNoOffersFromADamagedPackage) {
    const std::wstring good = Package(L"W_order=A");
    for (const std::wstring& package : {std::wstring(L"<html>"), ReplaceAll(good, L"Shw_Style=", L"Shw_Style=AAA"),
                                        ReplaceAll(good, L"Inst_url=U", L"Inst_url=U\" \"/Other")}) {
        EXPECT_FALSE(Run(package).HasWelcome());
        EXPECT_FALSE(Engine->IsFetching());
    }
}

TEST(OfferLabels, AreTheBrandsOwnForAllButOneOfOurProducts) {
    TBaseJSONData texts;
    texts.Label = L"Optional offer";
    texts.BrandLabel = L"Optional offer from Vexo";
    const std::pair<const wchar_t*, const std::wstring&> cases[] = {
        {L"KVR", texts.BrandLabel}, {L"gqz", texts.BrandLabel}, {L"QJV", texts.Label}, {L"ZQV", texts.Label}};
    for (const auto& [product, expected] : cases) {
        const TProductRecommend engine(product, L"English", L"4.2", LoadSettings(), MakeScratchFolder());
        EXPECT_EQ(engine.LabelOf(texts), expected) << product;
    }
}

TEST_F(OfferEngine, ChecksTheChecksumAndPostsDirectlyForAnotherBrand) {
    EXPECT_EQ(IniTextMD5(TIniText(L"[Main]\nMD5=0\n[A]\nx=1")), L"61946ded8a68c4ad20cdc020191aebe1");
    const std::wstring package = Package(L"W_order=A");
    EXPECT_FALSE(Run(package, L"HNZ").HasWelcome());
    ShowFirstWelcome(Run(package + L"[Main]\nMD5=" + UpperCase(IniTextMD5(TIniText(package))), L"HNZ"));
    Engine->PostWelcomeStat(true);
    ASSERT_TRUE(Terminates());
    EXPECT_EQ(Server.Requests("stats").at(0).Body, "app=ins_w_hnz4&lan=en&A_show=1");
}

} // namespace
} // namespace vexo
