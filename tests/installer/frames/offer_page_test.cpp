#include "installer/frames/offer_page_frame.h"

#include "base/format.h"
#include "installer/frames/frame_fixture.h"
#include "installer/frames/single_rec_frame.h"
#include "offers/eligibility/promotion_ini.h"

#include <vector>

namespace vexo {
namespace {

class OfferPage : public TFrameTest {
protected:
    OfferPage() {
        HostClose.ImageNormal().LoadFromResource(L"close_normal");
        HostClose.SetHint(L"Close");
    }

    bool ShowNextPage() {
        Page = Offers->NextInstallingRec();
        Frame = Page ? CreateOfferPageFrame(Form, Panel, *Offers, &HostClose, *Page) : nullptr;
        if (Frame)
            Frame->OnPageDone = [this](bool yes) { Answers.push_back(yes); };
        return Frame != nullptr;
    }

    TRdImageButton& Button(std::wstring_view name) const { return Frame->Control<TRdImageButton>(name); }
    TRdHtmLabel& Label(std::wstring_view name) const { return Frame->Control<TRdHtmLabel>(name); }

    // The chosen boxes, then the caption of Next, in brackets while it is disabled.
    std::wstring Choice() const {
        const TRdImageButton& next = Button(L"btn_Next");
        return std::wstring(Button(L"btn_Check_Yes").Checked() ? L"yes: " : L"") +
               (Button(L"btn_Check_No").Checked() ? L"no: " : L"") +
               (next.Enabled() ? next.Caption() : L"[" + next.Caption() + L"]");
    }

    TRdImageButton& HostClose = Add<TRdImageButton>({860, 4, 894, 38});
    TRdPanel& Panel = Add<TRdPanel>({0, 0, 900, 600});
    const TInstallingRec* Page = nullptr;
    TOfferPageFrame* Frame = nullptr;
    std::vector<bool> Answers;
};

TEST_F(OfferPage, ASinglePageWaitsForAChoiceAndReportsIt) {
    LoadOffers();
    ASSERT_TRUE(ShowNextPage());
    EXPECT_EQ(Choice(), L"[Continue]");
    EXPECT_NE(ReadLastRecVer(L"GQZ", L"KVR"), L"");
    TScreenshot(Panel).Save(L"single_page");
    ClickMouse(Button(L"btn_Next"));
    EXPECT_EQ(FollowLink(Label(L"rdhtmlbl_Yes"), 1), L"https://www.vexo.localhost:8443/privacy");
    EXPECT_EQ(Choice(), L"[Continue]");

    ClickFirstWord(Label(L"rdhtmlbl_Yes"));
    EXPECT_EQ(Choice(), L"yes: Accept and Install");
    ClickMouse(Button(L"btn_Check_Yes"));
    EXPECT_EQ(Choice(), L"yes: Accept and Install");
    ClickMouse(Button(L"btn_Check_No"));
    EXPECT_EQ(Choice(), L"no: Continue");

    ClickMouse(Button(L"btn_Next"));
    EXPECT_EQ(Answers, std::vector{false});
    EXPECT_FALSE(Page->Single->Picked || Page->Single->Install || Page->YesAnswer);
    EXPECT_FALSE(Frame->Visible());
    EXPECT_EQ(Offers->InstallSectionArgs(), L"");
    EXPECT_TRUE(WaitFor([this] { return Server.Call("statistics").find("GQZ") != std::string::npos; }));
}

TEST_F(OfferPage, ClosingPicksButAcceptsNothing) {
    LoadOffers(R"({"GQZ": {"CheckYesAw": 1}})", L"German");
    ASSERT_TRUE(ShowNextPage());
    EXPECT_EQ(Choice(), L"yes: Annehmen und installieren");
    TScreenshot(Panel).Save(L"single_page_german");
    EXPECT_EQ(Button(L"btn_Close").BoundsRect(), HostClose.BoundsRect());
    EXPECT_EQ(Button(L"btn_Close").Hint(), L"Close");

    int closes = 0;
    Frame->OnCloseClick = [&](TPersistent&) { ++closes; };
    ClickMouse(Button(L"btn_Close"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Page->Single->Picked);
    EXPECT_FALSE(Page->Single->Install);
    EXPECT_TRUE(Frame->Visible() && Answers.empty());
}

TEST_F(OfferPage, YesOnACombinationGoesForTheCheckedProducts) {
    LoadOffers(R"({"Order": {"Aw_order": "QJV;XRG"}})");
    ASSERT_TRUE(ShowNextPage());
    EXPECT_EQ(Choice(), L"[Accept and Install]");
    TScreenshot(Panel).Save(L"combination_page");
    EXPECT_EQ(FollowLink(Label(L"rdhtmlbl_EULA_R"), 0), L"https://www.vexo.localhost:8443/data-protector/eula");

    constexpr TPoint kOnCorner(40, 16);
    TRdImageButton& left = Button(L"btn_Check_L");
    TRdImageButton& right = Button(L"btn_Check_R");
    EXPECT_FALSE(left.AcceptsMouseAt({10, 45}));
    ClickMouse(Button(L"btn_Check_Yes"));
    ClickMouse(left, kOnCorner);
    EXPECT_EQ(Choice(), L"yes: Accept and Install");
    ClickMouse(right, kOnCorner);
    EXPECT_EQ(Choice(), L"[Accept and Install]");
    ClickMouse(Button(L"btn_Check_Yes"));
    EXPECT_TRUE(left.Checked() && right.Checked());

    ClickMouse(left, kOnCorner);
    ClickMouse(Button(L"btn_Next"));
    EXPECT_EQ(Answers, std::vector{true});
    EXPECT_FALSE(Page->Left->Picked);
    EXPECT_TRUE(Page->Right->Picked && Page->YesAnswer);
    EXPECT_EQ(Offers->InstallSectionArgs(), LR"( "VexoDataProtector")");
}

TEST_F(OfferPage, NoOnACombinationAcceptsNeitherCheckedProduct) {
    LoadOffers(R"({"Order": {"Aw_order": "QJV;XRG"}, "QJV": {"CheckYesAw": 1}})", L"German");
    ASSERT_TRUE(ShowNextPage());
    EXPECT_EQ(Choice(), L"yes: Annehmen und installieren");
    ClickMouse(Button(L"btn_Check_R"), {40, 16});
    MoveMouseAway();
    TScreenshot(Panel).Save(L"combination_page_german");

    ClickFirstWord(Label(L"rdhtmlbl_No"));
    EXPECT_EQ(Choice(), L"no: Weiter");
    ClickMouse(Button(L"btn_Next"));
    EXPECT_EQ(Answers, std::vector{false});
    EXPECT_EQ(Offers->InstallSectionArgs(), L"");
}

TEST_F(OfferPage, BulletsWrapUntilTheRestWouldNotFit) {
    LoadOffers();
    ASSERT_TRUE(ShowNextPage());
    const int line = Label(L"rdhtmlbl_Des1").Height();

    // Every bullet needs two lines, and there is room for not quite two lines more than one a bullet.
    TSingleStyle& style = Styles().Single;
    style.BulletPos.Width = 220;
    style.BulletPos.Height = 7 * line + 4 * style.BulletSpacing - 1;
    Frame = &CreateSingleRecFrame(Form, Panel, *Offers, nullptr, 0);

    int top = style.BulletPos.Top;
    for (int number = 1; number <= 5; ++number) {
        const int height = number <= 2 ? 2 * line : line;
        EXPECT_EQ(Label(Format(L"rdhtmlbl_Des%d", number)).BoundsRect(), TRect(94, top, 314, top + height));
        top += height + style.BulletSpacing;
    }
    EXPECT_FALSE(Button(L"btn_Close").Visible());
}

TEST_F(OfferPage, ALongTitleGrowsAwayFromTheSubtitle) {
    LoadOffers();
    Styles().Single.TitlePos.Width = 80;
    ASSERT_TRUE(ShowNextPage());
    const TRdLabel& title = Frame->Control<TRdLabel>(L"rdlbl_Title");
    EXPECT_EQ(title.FoundTextDrawLine(), 2);
    EXPECT_EQ(title.Top_Bottom(), 130 - 6);
}

TEST_F(OfferPage, APageThatCouldNotBeLeftIsPassedOver) {
    LoadOffers(R"({"GQZ": {"CheckYesAw": 1}})");
    TInstallingRec& first = *Offers->GetInstallingRec(0);
    const TSingleLan* texts = std::exchange(first.Single->Texts, nullptr);
    EXPECT_EQ(CreateOfferPageFrame(Form, Panel, *Offers, nullptr, first), nullptr);
    first.Single->Texts = texts;

    Styles().Single.NextPos.Top = 700;
    EXPECT_FALSE(ShowNextPage());
    Styles() = {};
    EXPECT_FALSE(ShowNextPage());
    EXPECT_TRUE(Panel.Controls().empty());
    EXPECT_EQ(Offers->InstallSectionArgs(), L"");
    // Not seen, so offered again by the next run.
    for (const wchar_t* section : {L"GQZ", L"QJV", L"XRG"})
        EXPECT_EQ(ReadLastRecVer(section, L"KVR"), L"") << section;
}

} // namespace
} // namespace vexo
