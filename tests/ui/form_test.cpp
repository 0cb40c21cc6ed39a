/*
 * Checks forms and simple controls by what reaches the screen, and the life of forms from showing
 * to closing. The drawing tests lay out controls, take a TScreenshot and compare counts or bounds
 * of colours, which works because the fixture's form is plain white. The later tests deal with
 * modal dialogs, transparency, minimising and the main loop. Where a call blocks until a form
 * closes, the test posts its steps beforehand so that they run inside that call.
 */
#include "ui/form.h"

#include "base/main_thread.h"
#include "support/ui_aids.h"
#include "ui/application.h"
#include "ui/controls/edit.h"
#include "ui/controls/image.h"
#include "ui/controls/label.h"
#include "ui/controls/paint_box.h"
#include "ui/controls/panel.h"
#include "ui/graphics/bitmap.h"
#include "ui/screen.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

class Forms : public TUiTest {
protected:
    // It paints far beyond its edges.
    TPaintBox& AddFilled(const TRect& bounds, TColor color, TWinControl* parent = nullptr) {
        auto& box = Add<TPaintBox>(bounds, parent);
        box.SetColor(color);
        // The fill is larger than the box, so a paint that is not clipped to the box spoils the
        // pixel counts.
        box.OnPaint = [&box](TPersistent&) { box.Canvas().FillRect({-500, -500, 500, 500}); };
        return box;
    }
};

TEST_F(Forms, PaintInZOrderAndLeaveNoTraceOfAMove) {
    for (const bool buffered : {false, true}) {
        Form.SetDoubleBuffered(buffered);
        auto& red = AddFilled({10, 10, 30, 30}, clRed);
        auto& blue = AddFilled({20, 20, 40, 40}, clBlue);
        // Two squares of 20 by 20 share 10 by 10 pixels. Blue was added later and lies in front,
        // so red keeps 400 - 100 = 300.
        EXPECT_EQ(TScreenshot(Form).Count(clRed), 300);
        blue.SendToBack();
        EXPECT_EQ(TScreenshot(Form).Count(clRed), 400);

        blue.Hide();
        red.SetLeft(100);
        // Any rest of red's old place, or of the hidden blue box, would widen this rectangle.
        EXPECT_EQ(TScreenshot(Form).BoundsOutside(clWhite), TRect(100, 10, 120, 30));
        // Only red goes; the hidden blue box stays with the form and must not show in the second
        // pass either.
        Form.Destroy(red);
        EXPECT_EQ(TScreenshot(Form).Count(clWhite), 400 * 300);
    }
}

TEST_F(Forms, PanelsStackAndShowTheirParentWhenAsked) {
    AddFilled({0, 0, 50, 100}, clRed);
    auto& lower = Add<TPanel>({20, 0, 120, 100});
    auto& upper = Add<TPanel>({20, 0, 120, 100});
    lower.SetColor(clLime);
    upper.SetColor(clBlue);
    // A screenshot takes the form's pixels at the control's place, so upper's picture shows
    // whichever panel is in front there.
    EXPECT_EQ(TScreenshot(upper).Pixel(10, 10), clBlue);
    lower.BringToFront();
    EXPECT_EQ(TScreenshot(upper).Pixel(10, 10), clLime);

    // The lines of the bevel would otherwise count as pixels that are not white.
    lower.SetBevelOuter(TBevelCut::bvNone);
    lower.SetParentBackground(true);
    // The red box spans 0 to 50 in the form and lower starts at 20, hence 0 to 30 here. Blue must
    // not show, as upper is a sibling and not the parent.
    EXPECT_EQ(TScreenshot(lower).BoundsOutside(clWhite), TRect(0, 0, 30, 100));

    lower.SetBorderWidth(2);
    // The border has lower's own colour. Two pixels on each side leave 96 by 96 inside, so 10000 -
    // 9216 = 784 are lime.
    EXPECT_EQ(TScreenshot(lower).Count(clLime), 100 * 100 - 96 * 96);
}

TEST_F(Forms, AnImagePlacesItsPicture) {
    TBitmap bitmap;
    bitmap.SetSize(20, 10);
    bitmap.Canvas().Brush().SetColor(clRed);
    bitmap.Canvas().FillRect({0, 0, 20, 10});
    auto& image = Add<TImage>({10, 10, 110, 110});
    image.Picture().Assign(&bitmap);
    const auto drawn = [&] { return TScreenshot(image).BoundsOutside(clWhite); };

    EXPECT_EQ(drawn(), TRect(0, 0, 20, 10));
    // The settings add up from here on: each step keeps those before it.
    image.SetCenter(true);
    // (100 - 20) / 2 = 40 from the left and (100 - 10) / 2 = 45 from the top.
    EXPECT_EQ(drawn(), TRect(40, 45, 60, 55));
    image.SetStretch(true);
    EXPECT_EQ(drawn(), TRect(0, 0, 100, 100));
    image.SetProportional(true);
    // The smaller of the factors 100 / 20 = 5 and 100 / 10 = 10 counts, which gives 100 by 50 with
    // 25 above and below.
    EXPECT_EQ(drawn(), TRect(0, 25, 100, 75));
    image.SetAutoSize(true);
    // The control itself shrinks to the picture's 20 by 10 and keeps its top left corner, even
    // with stretching on.
    EXPECT_EQ(image.BoundsRect(), TRect(10, 10, 30, 20));
}

TEST_F(Forms, ALabelPlacesItsText) {
    AddFilled({0, 0, 400, 300}, clYellow);
    auto& label = Add<TLabel>({});
    // Auto size goes off before the bounds are set, so that the caption cannot change them.
    label.SetAutoSize(false);
    label.SetBounds(10, 10, 200, 100);
    label.SetCaption(L"Text");
    label.SetAlignment(TAlignment::taRightJustify);
    label.SetLayout(TTextLayout::tlBottom);
    Add<TEdit>({10, 150, 200, 170}).SetText(L"Edit");
    Add<TPanel>({10, 200, 200, 250}).SetCaption(L"Panel");
    TScreenshot(Form).Save(L"ui_controls");

    const TRect text = TScreenshot(label).BoundsOutside(clWhite);
    // Fonts differ between machines, so this only asks that the text starts in the last 40 columns
    // and the last 20 rows of the 200 by 100 label.
    EXPECT_TRUE(text.left > 160 && text.top > 80) << testing::PrintToString(text);
    label.SetTransparent(true);
    EXPECT_EQ(TScreenshot(label).Pixel(5, 5), clYellow);
}

TEST_F(Forms, AModalFormHoldsTheOthersUntilItMayClose) {
    auto& dialog = Form.Create<TForm>();
    dialog.SetBorderStyle(TBorderStyle::bsNone);
    dialog.SetBounds(0, 0, 100, 50);
    dialog.SetPosition(TPosition::poOwnerFormCenter);
    auto& edit = Add<TEdit>({0, 0, 80, 20}, &dialog);
    int queries = 0;
    // Refuses the first query and allows the second.
    dialog.OnCloseQuery = [&](TPersistent&, bool& canClose) { canClose = ++queries == 2; };
    // ShowModal returns only after the dialog has closed, so the checks are posted first and run
    // in its message loop.
    TMainThread::Post([&] {
        EXPECT_FALSE(IsWindowEnabled(Form.Handle()));
        EXPECT_TRUE(edit.Focused());
        // The form covers 100, 100 to 500, 400, so its centre is 300, 250; half of 100 by 50 is
        // taken off that.
        EXPECT_EQ(dialog.BoundsRect(), TRect(250, 225, 350, 275));
        dialog.Close();
        // The refused Close leaves the loop running, so this message still arrives, and the result
        // it sets leads to the second query.
        TMainThread::Post([&] { dialog.SetModalResult(TModalResult::mrOk); });
    });

    EXPECT_EQ(dialog.ShowModal(), TModalResult::mrOk);
    EXPECT_EQ(queries, 2);
    EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
    EXPECT_TRUE(IsWindowEnabled(Form.Handle()));
    EXPECT_EQ(Screen().ActiveForm(), &Form);
}

TEST_F(Forms, AlphaReachesTheWindowAndWhoeverFollowsIt) {
    // No alpha value is negative, so a handler that was never called cannot pass for one that was.
    int followed = -1;
    Form.OnAlphaApplied = [&](std::uint8_t alpha) { followed = alpha; };
    Form.SetAlphaBlend(true);
    Form.SetAlphaBlendValue(100);
    BYTE alpha = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(Form.Handle(), nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 100);
    EXPECT_EQ(followed, 100);
}

TEST_F(Forms, TheApplicationMinimisesAndRestoresItsForms) {
    std::string log;
    Application().OnMinimize = [&](TPersistent&) { log += "down "; };
    Application().OnRestore = [&](TPersistent&) { log += "up"; };
    Application().Minimize();
    // Already minimised: a second event would put another "down" in the log.
    Application().Minimize();
    EXPECT_FALSE(IsWindowVisible(Form.Handle()));
    SendMessageW(Application().Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(Form.Handle()) && Form.Active(); }));
    EXPECT_EQ(Form.BoundsRect(), TRect(100, 100, 500, 400));
    EXPECT_EQ(log, "down up");
    // The application object outlives this test and log does not, so no handler that refers to log
    // may stay behind.
    Application().OnMinimize = nullptr;
    Application().OnRestore = nullptr;
}

TEST_F(Forms, ClosingTheMainFormEndsTheRun) {
    struct TMainForm : TForm {
        // log is a reference, so the handlers refer to the caller's string and stay valid after
        // the constructor has returned.
        TMainForm(TComponent* owner, std::string& log) : TForm(owner) {
            OnCreate = [&](TPersistent&) { log += "create "; };
            OnShow = [&](TPersistent&) { log += "show "; };
            OnClose = [&](TPersistent&, TCloseAction&) { log += "close "; };
            OnDestroy = [&](TPersistent&) { log += "destroy"; };
        }
    };
    std::string log;
    // The first form created through the application becomes the main one, so the order of these
    // two calls matters.
    auto& main = Application().Create<TMainForm>(log);
    Application().Create<TForm>();
    EXPECT_EQ(Application().MainForm(), &main);
    // Posted ahead of Run, which finds it waiting; the form is still shown before it closes.
    PostMessageW(main.Handle(), WM_CLOSE, 0, 0);
    Application().Run();
    EXPECT_EQ(log, "create show close destroy");
    // The second form was never closed by itself, yet it has to go with the run; only the
    // fixture's form remains.
    EXPECT_EQ(Screen().Forms(), std::vector<TForm*>{&Form});
}

} // namespace
} // namespace vexo
