/*
 * Covers what the basic skin controls share: placement by their edges, mouse handling, destruction
 * during a message, and painting. Mouse tests send clicks to the form and watch OnClick, paint
 * tests count pixels in a screenshot. The destruction tests separate two cases: destroying a
 * control from its own message is refused, while losing its owner there only delays the moment it
 * is freed.
 */
#include "skin/controls/rd_graphic_control.h"
#include "skin/controls/rd_image.h"
#include "skin/controls/rd_panel.h"
#include "support/skin_aids.h"
#include "ui/application.h"
#include "ui/graphics/bitmap.h"
#include "ui/hint_window.h"

namespace vexo {
namespace {

using BaseControls = TSkinTest;

TEST_F(BaseControls, EdgesMoveTheControlAndNeedAParentToCountFromTheFarSide) {
    TRdImage image(nullptr);
    image.SetBounds(0, 0, 30, 20);
    image.SetLeft_Invert(5);
    // Without a parent there is no far side to measure from, so the setter changes nothing and the
    // value reads 0.
    EXPECT_EQ(image.Left_Invert(), 0);
    // Places the bottom edge and keeps the height: 50 - 20 = 30 for the top.
    image.SetTop_Bottom(50);
    EXPECT_EQ(image.BoundsRect(), TRect(0, 30, 30, 50));

    image.SetParent(&Form);
    image.Properties().Find(L"Left_Invert")->Set(image, TValue::Integer(5));
    image.SetTop_Invert(8);
    // The form's client area is 400 by 300, so the right edge lands at 400 - 5 = 395 and the
    // bottom at 300 - 8 = 292.
    EXPECT_EQ(image.BoundsRect(), TRect(365, 272, 395, 292));
}

TEST_F(BaseControls, WithoutHitTestTheMouseGoesThrough) {
    auto& below = Add<TRdImage>({0, 0, 50, 50});
    Add<TRdGraphicControl>({0, 0, 50, 50}).SetHitTest(false);
    auto& panel = Add<TRdPanel>({0, 0, 50, 50});
    int clicks = 0;
    below.OnClick = [&](TPersistent&) { ++clicks; };

    // The click is aimed at the place of below, but the panel on top of it still takes the mouse.
    // Once the panel lets it through, the graphic control between them does not stop it either.
    ClickMouse(below);
    EXPECT_EQ(clicks, 0);
    panel.SetHitTest(false);
    ClickMouse(below);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BaseControls, AControlCannotBeDestroyedFromItsOwnMessage) {
    auto& control = Add<TRdGraphicControl>({0, 0, 50, 50});
    control.SetName(L"Busy");
    std::wstring refusal;
    control.OnClick = [&](TPersistent&) {
        // Caught inside the handler, so the control finishes its click normally and the text can
        // be compared afterwards.
        try {
            Form.Destroy(control);
        } catch (const Exception& error) {
            refusal = error.Message();
        }
    };
    ClickMouse(control);
    EXPECT_EQ(refusal, L"[1]Can't Destroy \"Busy\" In Self.ProcessMsg!");
    // With the message over, the same call is accepted.
    Form.Destroy(control);
}

// Says when its message is over and when it is freed.
struct TWatchedControl : TRdGraphicControl {
    TWatchedControl(TComponent* owner, std::vector<std::wstring>& log) : TRdGraphicControl(owner), Log(log) {}
    ~TWatchedControl() override { Log.emplace_back(L"freed"); }

    // Log is used after the inherited call, in which the click handler runs, so the control must
    // still exist then even if the handler destroyed its owner.
    void WndProc(TMessage& message) override {
        TRdGraphicControl::WndProc(message);
        if (message.Msg == WM_LBUTTONUP)
            Log.emplace_back(L"clicked");
    }

    std::vector<std::wstring>& Log;
};

TEST_F(BaseControls, AControlWhoseOwnerGoesDuringItsMessageIsFreedAfterIt) {
    std::vector<std::wstring> log;
    auto& owner = Form.Create<TComponent>();
    // Owned by owner but shown on the form, so destroying owner takes the control away while its
    // parent stays.
    auto& control = owner.Create<TWatchedControl>(log);
    control.SetBounds(0, 0, 50, 50);
    control.SetParent(&Form);
    control.OnClick = [&](TPersistent&) { Form.Destroy(owner); };

    ClickMouse(control);
    // The message ran to its end and the control has not been freed yet.
    EXPECT_EQ(log, std::vector<std::wstring>{L"clicked"});
    // Freeing needs further messages to be handled, so the test waits for the second entry.
    ASSERT_TRUE(WaitFor([&] { return log.size() == 2; }));
    EXPECT_EQ(log.back(), L"freed");
    EXPECT_TRUE(Form.Controls().empty());
}

TEST_F(BaseControls, APanelFillsPlainlyOrWithAGradient) {
    auto& panel = Add<TRdPanel>({0, 0, 100, 100});
    panel.SetColor(clBlue);
    panel.SetColorToVert(true);
    // Neither a gradient direction without a second colour nor ParentBackground may disturb the
    // plain fill.
    panel.SetParentBackground(true);
    EXPECT_EQ(TScreenshot(panel).Count(clBlue), 100 * 100);

    panel.SetColorTo(clRed);
    const TScreenshot down(panel);
    // A downward gradient has one colour across a row and reaches red at the bottom.
    EXPECT_EQ(down.Pixel(0, 50), down.Pixel(99, 50));
    EXPECT_GT(GetRValue(down.Pixel(50, 99)), 240);

    panel.SetColorToVert(false);
    // With clNone as its end the gradient fades out, so the far right shows the white form.
    panel.SetColorTo(clNone);
    const TScreenshot fading(panel);
    EXPECT_EQ(fading.Pixel(0, 50), clBlue);
    EXPECT_EQ(fading.Pixel(99, 50), clWhite);
}

TEST_F(BaseControls, AnImageDrawsItsPictureBetweenItsTwoEvents) {
    auto& image = Add<TRdImage>({0, 0, 30, 10});
    TBitmap picture({20, 10}, TPixelFormat::pf24bit);
    picture.Canvas().Brush().SetColor(clLime);
    picture.Canvas().FillRect({0, 0, 20, 10});
    image.Picture().SetGraphic(&picture);
    image.SetColor(clRed);
    // Fills the whole image red before the picture is drawn, and the second handler paints 5
    // columns over it. The picture's 20 columns keep 15 in lime, and red has 5 + 10 = 15.
    image.OnPaint = [&](TPersistent&) { image.Canvas().FillRect({0, 0, 30, 10}); };
    image.OnPaintEnd = [&](TPersistent&) { image.Canvas().FillRect({0, 0, 5, 10}); };
    EXPECT_EQ(TScreenshot(image).Count(clLime), 15 * 10);
    EXPECT_EQ(TScreenshot(image).Count(clRed), 15 * 10);
}

TEST_F(BaseControls, ALongHintWrapsAt300Pixels) {
    auto& image = Add<TRdImage>({0, 0, 50, 50});
    image.SetShowHint(true);
    image.SetHint(L"Close");
    THints& hints = Application().Hints();
    MoveMouse(image, {5, 5});
    ASSERT_TRUE(WaitFor([&] { return hints.HintWindow() && hints.HintWindow()->Visible(); }));
    // The height of a single line in the current font, so the comparisons need no fixed pixel
    // size.
    const int oneLine = hints.HintWindow()->Height();

    auto& other = Add<TRdImage>({100, 0, 150, 50});
    other.SetShowHint(true);
    other.SetHint(L"This hint goes on and on, for far longer than three hundred pixels could hold in any font at all");
    MoveMouse(other, {5, 5});
    // No wait here: while a hint is showing, moving to another control has to replace it at once.
    EXPECT_GT(hints.HintWindow()->Height(), oneLine);
    // The limit of 300 is for the text; one line height is allowed on top for the frame around it.
    EXPECT_LE(hints.HintWindow()->Width(), 300 + oneLine);
}

} // namespace
} // namespace vexo
