#include "offers/offer_statistics.h"

#include "engine/ini/ini_text.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TOfferRec Offer(const wchar_t* section, bool ticked) {
    return {.Section = section, .Picked = ticked, .Install = ticked};
}

TEST(OfferStatistics, TellWhatWasShownPickedAndAccepted) {
    const struct {
        std::vector<TOfferRec> Shown;
        bool Cancelled;
        std::wstring Fields;
    } cases[] = {
        {{Offer(L"X", false)}, false, L"X_show=1"},
        {{Offer(L"X", true)}, false, L"X_show=1&X_pick=1&X_inst=1"},
        {{Offer(L"X", true)}, true, L"X_show=1&X_pick=1"},
        {{Offer(L"ZQV", true), Offer(L"PLQ", true)}, false, L"PLQZQV_show=1&PLQZQV_pick_PLQZQV=1&PLQZQV_inst_PLQZQV=1"},
        {{Offer(L"B", true), Offer(L"a", false)}, false, L"aB_show=1&aB_pick_B=1&aB_inst_B=1"},
        {{Offer(L"B", true), Offer(L"a", false)}, true, L"aB_show=1&aB_pick_B=1"},
        {{Offer(L"B", false), Offer(L"a", false)}, false, L"aB_show=1"},
    };
    for (const auto& [shown, cancelled, fields] : cases)
        EXPECT_EQ(BuildStatText(L"app=x", L"german", shown, cancelled), L"app=x&lan=de&" + fields);
    EXPECT_EQ(GetStatLanguageCode(L"Portuguese(PT-BR)"), L"pt");
    EXPECT_EQ(GetStatLanguageCode(L"Portuguese(PT-PT)"), L"en");
}

TEST(OfferStatistics, NameTheInstaller) {
    const TIniText ini(L"[Stat]\nStat_app_aw=page");
    EXPECT_EQ(ReadStatisticsSetup(ini, {L"KVR", L"", L"4.2"}).WelcomePrefix, L"app=ins_w_kvr4");
    EXPECT_EQ(ReadStatisticsSetup(ini, {L"ZQVU", L"", L"12"}).PagePrefix, L"app=page_av12");
}

} // namespace
} // namespace vexo
