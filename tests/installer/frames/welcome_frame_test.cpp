#include "installer/frames/welcome_frame.h"

#include "installer/frames/frame_fixture.h"
#include "installer/frames/offer_styling.h"
#include "offers/eligibility/promotion_ini.h"

#include <functional>
#include <utility>

namespace vexo {
namespace {

class WelcomeFrame : public TFrameTest {
protected:
    WelcomeFrame() { Panel.SetAlign(TAlign::alBottom); }

    void Build() { Frame = &CreateWelcomeFrame(Form, Panel, *Offers); }
    TRdImageButton& Box(std::wstring_view name) const { return Frame->Control<TRdImageButton>(name); }
    TRdHtmLabel& Label(std::wstring_view name) const { return Frame->Control<TRdHtmLabel>(name); }

    // One letter an offer: "y" when it is picked and to be installed.
    std::string Answers() {
        std::string answers;
        for (const TWelcomeRec& offer : Offers->WelcomeOffers()) {
            EXPECT_EQ(offer.Picked, offer.Install);
            answers += offer.Install ? 'y' : 'n';
        }
        return answers;
    }

    TRdPanel& Panel = Add<TRdPanel>({0, 0, 900, 50});
    TFrame_Welcome* Frame = nullptr;
};

TEST_F(WelcomeFrame, TicksBecomeAnswersAndOutlastALanguageChange) {
    LoadOffers(R"({"VEXO": {"CheckYesW": 1}})");
    Build();
    EXPECT_EQ(Answers(), "yn");
    TScreenshot(Panel).Save(L"welcome_frame");

    ClickMouse(Box(L"btn_Check_One"));
    EXPECT_EQ(Answers(), "nn");
    ClickFirstWord(Label(L"rdlbl_Two"));
    EXPECT_EQ(Answers(), "ny");

    Offers->SetLanguage(L"German");
    Frame->RefreshTexts();
    EXPECT_EQ(Answers(), "ny");
    EXPECT_FALSE(Box(L"btn_Check_One").Checked());
    EXPECT_TRUE(Box(L"btn_Check_Two").Checked());
    EXPECT_EQ(Frame->Control<TRdLabel>(L"rdlbl_RecTitle").Caption(), L"Mehr von Vexo (optional)");
    EXPECT_FALSE(Label(L"rdlbl_Two").FoundTextOutOfRect());
    EXPECT_EQ(FollowLink(Label(L"rdlbl_One"), 0), L"https://de.vexo.localhost:8443/vpn/eula");
    TScreenshot(Panel).Save(L"welcome_frame_german");
}

TEST_F(WelcomeFrame, ALinkOpensItsAddressAndLeavesTheAnswerAlone) {
    LoadOffers();
    Build();
    EXPECT_EQ(FollowLink(Label(L"rdlbl_Two"), 0), L"https://www.vexo.localhost:8443/data-recovery/eula");
    EXPECT_EQ(Answers(), "nn");
    EXPECT_FALSE(Box(L"btn_Check_Two").Checked());

    EXPECT_TRUE(Label(L"rdlbl_Privacy").Caption().starts_with(L"If you tick a box"));
    EXPECT_EQ(FollowLink(Label(L"rdlbl_Privacy"), 0), L"https://www.vexo.localhost:8443/privacy");
}

TEST_F(WelcomeFrame, OnlyWebAddressesAreOpened) {
    LoadOffers();
    Build();
    CatchAddresses(L"other");
    TRdHtmLabel& label = Label(L"rdlbl_Privacy");
    ShowLinkedText(label, CutLinks(LR"(<a href=other:thing>first</a> <a href="https://a.localhost/">second</a>)"));
    ClickLink(label, 0);
    EXPECT_EQ(FollowLink(label, 1), L"https://a.localhost/");
    EXPECT_EQ(CaughtAddress(L"other"), L"");
}

TEST_F(WelcomeFrame, OneOfferIsCentredInAPanelOfTheStylesHeight) {
    LoadOffers(R"({"Order": {"W_order": "WPJ"}})");
    Build();
    EXPECT_EQ(Panel.BoundsRect(), TRect(0, 480, 900, 600));
    EXPECT_FALSE(Box(L"btn_Check_Two").Visible() || Label(L"rdlbl_Two").Visible());
    EXPECT_TRUE(Label(L"rdlbl_Privacy").Caption().starts_with(L"If you tick the box"));

    const TRect ink = TScreenshot(Panel).BoundsOutside(RgbColor(0x1D, 0x1D, 0x1D));
    EXPECT_EQ(ink.left, 64);
    EXPECT_NEAR(ink.top, 120 - ink.bottom, 4);
}

TEST_F(WelcomeFrame, AnOfferThatCannotBeSeenIsNeitherTickedNorRecordedNorReported) {
    const std::pair<const char*, std::function<void(TWelcomeStyle&)>> cases[] = {
        {"a frame of no height", [](TWelcomeStyle& style) { style = {}; }},
        {"labels beyond the frame", [](TWelcomeStyle& style) { style.LeftOffset = 2000; }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        LoadOffers(R"({"VEXO": {"CheckYesW": 1}})");
        spoil(Styles().Welcome);
        Build();
        EXPECT_EQ(Answers(), "nn");
        EXPECT_EQ(ReadLastRecVer(L"VEXO", L"KVR") + ReadLastRecVer(L"WPJ", L"KVR"), L"");

        bool ended = false;
        Offers->OnTerminate = [&ended] { ended = true; };
        Offers->PostWelcomeStat(true);
        EXPECT_TRUE(WaitFor([&ended] { return ended; }));
        EXPECT_EQ(Server.Call("statistics").find("_show"), std::string::npos);
    }
}

} // namespace
} // namespace vexo
