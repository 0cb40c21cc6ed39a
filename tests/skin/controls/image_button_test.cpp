/*
 * Checks a picture button that can also carry a check box and an icon, each with a click event of
 * its own. The fixture writes a word into a log for each event, so that a test can compare which
 * events came and in what order. Pictures are filled with plain colours and read back from
 * screenshots. The last tests cover the mouse shape, growing with the caption, and cutting a
 * caption that does not fit.
 */
#include "base/text.h"
#include "skin/controls/image_button.h"
#include "support/skin_aids.h"

namespace vexo {
namespace {

class ImageButton : public TSkinTest {
protected:
    ImageButton() {
        Button.OnClick = [this](TPersistent&) { Log += "click "; };
        Button.IconOnClick = [this](TPersistent&) { Log += "icon "; };
        Button.CheckBoxOnClick = [this](TPersistent&) { Log += "box "; };
        Button.OnCheckedChanged = [this](TPersistent&) { Log += "changed "; };
    }

    TColor Shown(int x = 1, int y = 1) { return TScreenshot(Button).Pixel(x, y); }
    // Empties the log as well, so the next check sees only what happened after this one.
    std::string TakeLog() { return std::exchange(Log, {}); }

    // The rectangle holds corners, so the button is 200 wide and 40 high.
    TRdImageButton& Button = Add<TRdImageButton>({20, 20, 220, 60});
    std::string Log;
};

TEST_F(ImageButton, ShowsThePictureOfItsState) {
    FillPicture(Button.ImageNormal(), clBlue);
    FillPicture(Button.ImageOver(), clLime);
    FillPicture(Button.ImageDown(), clRed);
    FillPicture(Button.ImageDisabled(), clGray);
    FillPicture(Button.ImageSelected(), clYellow);
    EXPECT_EQ(Shown(), clBlue);
    MoveMouse(Button, {5, 5});
    EXPECT_EQ(Shown(), clLime);
    PressMouse(Button, {5, 5});
    EXPECT_EQ(Shown(), clRed);
    // Let go beyond the right edge at 200, so the press is dropped: no click is logged and the
    // normal picture returns.
    ReleaseMouse(Button, {250, 5});
    EXPECT_EQ(Shown(), clBlue);
    EXPECT_EQ(TakeLog(), "");

    // The selected picture outranks hover and survives a click. Disabling covers it without
    // clearing it.
    Button.SetDrawState(TDrawState::Selected);
    ClickMouse(Button);
    EXPECT_EQ(Shown(), clYellow);
    EXPECT_EQ(TakeLog(), "click ");
    Button.SetEnabled(false);
    EXPECT_EQ(Shown(), clGray);
    Button.SetEnabled(true);
    EXPECT_EQ(Shown(), clYellow);
}

TEST_F(ImageButton, FadesIntoTheHoverPicture) {
    FillPicture(Button.ImageNormal(), clBlack);
    FillPicture(Button.ImageOver(), clRed);
    Button.SetHoverEffect(TAniEffect::ibeSingle);
    MoveMouse(Button, {5, 5});
    // The first step of the fade is visible at once, with red at about 80 of 255 over black; the
    // wait then covers the rest.
    EXPECT_NEAR(GetRValue(Shown()), 80, 1);
    EXPECT_TRUE(WaitFor([&] { return Shown() == clRed; }));
}

TEST_F(ImageButton, TheCheckBoxTogglesFromAnywhereOrOnlyFromItself) {
    FillPicture(Button.CheckBoxNormalImage(), clBlue);
    FillPicture(Button.CheckBoxCheckedImage(), clLime);
    Button.SetShowCheckBox(true);
    Button.SetCheckState(TCheckBoxState::cbGrayed);
    EXPECT_EQ(TakeLog(), "changed ");

    // The grayed box becomes checked. The box reports before the button, and OnCheckedChanged
    // stays silent, unlike after SetCheckState.
    ClickMouse(Button);
    EXPECT_EQ(TakeLog(), "box click ");
    // A box of 16 by 16, centred in the height: (40 - 16) / 2 = 12.
    EXPECT_EQ(TScreenshot(Button).BoundsOutside(clWhite), TRect(10, 12, 26, 28));
    EXPECT_EQ(Shown(15, 20), clLime);

    // Now a click beside the box reaches the button alone, and one on the box reaches the box
    // alone.
    Button.CheckBoxFullClick = false;
    ClickMouse(Button);
    EXPECT_EQ(TakeLog(), "click ");
    ClickMouse(Button, {15, 20});
    EXPECT_EQ(TakeLog(), "box ");
    EXPECT_FALSE(Button.Checked());

    // An abort thrown from either event must leave the box unchecked. The first handler is removed
    // before the second case, since it would stop the click before CheckBoxOnClick.
    Button.CheckBoxBeforeClick = [](TPersistent&) { throw EAbort(); };
    ClickMouse(Button, {15, 20});
    EXPECT_FALSE(Button.Checked());
    Button.CheckBoxBeforeClick = nullptr;
    Button.CheckBoxOnClick = [](TPersistent&) { throw EAbort(); };
    ClickMouse(Button, {15, 20});
    EXPECT_FALSE(Button.Checked());
    EXPECT_EQ(Shown(15, 20), clBlue);
}

TEST_F(ImageButton, TheIconIsAButtonOfItsOwnAndGoesGrayWhenDisabled) {
    FillPicture(Button.DnNormalIcon(), clRed);
    Button.IconCursor = TCursor::crHandPoint;
    // Asserted because the clicks below rely on (180, 20) being inside the icon.
    ASSERT_EQ(Button.IconRect(), TRect(174, 12, 190, 28));
    MoveMouse(Button, {180, 20});
    EXPECT_EQ(Button.Cursor(), TCursor::crHandPoint);
    ClickMouse(Button, {180, 20});
    MoveMouse(Button, {5, 5});
    EXPECT_EQ(Button.Cursor(), TCursor::crDefault);
    ClickMouse(Button, {5, 5});
    EXPECT_EQ(TakeLog(), "icon click ");

    Button.SetEnabled(false);
    // Pure red turns into its brightness, about 0.3 * 255 = 76.
    EXPECT_EQ(Shown(180, 20), RgbColor(76, 76, 76));
}

TEST_F(ImageButton, MissesWhereItsRangeIsBlack) {
    TPngImage range;
    // Two pixels, black on the left and white on the right. At first they are matched to the
    // button pixel for pixel.
    range.InitBlank(TPngColorType::Rgb, 8, 2, 1);
    range.SetPixel(1, 0, clWhite);
    Button.ImageRange().Assign(&range);
    EXPECT_FALSE(Button.AcceptsMouseAt({0, 0}));
    EXPECT_TRUE(Button.AcceptsMouseAt({1, 0}));
    // With a left margin of 1 the range stretches over the button: the first column stays black
    // and the white part covers the rest.
    Button.ImageOption().SetLeft(1);
    EXPECT_FALSE(Button.AcceptsMouseAt({0, 30}));
    EXPECT_TRUE(Button.AcceptsMouseAt({150, 30}));
}

TEST_F(ImageButton, GrowsWithItsCaptionFromAMinimum) {
    // Wider than the button's 200, so the short caption makes it grow to the minimum and not
    // shrink to the text.
    Button.Constraints().SetMinWidth(220);
    Button.SetTextLeftMargin(10);
    Button.SetTextRightMargin(10);
    Button.SetAutoSizeByText(true);
    Button.SetCaption(L"Short");
    EXPECT_EQ(Button.Width(), 220);

    const std::wstring caption(40, L'W');
    Button.SetCaption(caption);
    // The text and the two margins of 10.
    EXPECT_EQ(Button.Width(), Button.Font().TextWidth(caption) + 20);
    EXPECT_FALSE(Button.FoundTextEllipsis());
}

TEST_F(ImageButton, CutsACaptionThatDoesNotFitAndOffersItAsTheHint) {
    Button.SetAutoShowHint(true);
    const auto hint = [&] {
        THintInfo info;
        Button.HintShow(info);
        return info.HintStr;
    };
    Button.SetCaption(L"Fits");
    EXPECT_EQ(hint(), L"");
    // The offset is checked against the measured top, so the test does not depend on the font.
    const int centred = Button.CaptionRect().top;
    Button.SetTextTopOffset(-3);
    EXPECT_EQ(Button.CaptionRect().top, centred - 3);

    Button.SetCaption(Join(TTexts(40, L"word"), L" "));
    EXPECT_EQ(hint(), Button.Caption());

    Button.SetWordWrap(true);
    // Room for two and a half lines: two are drawn, and the half line must stay empty.
    Button.SetHeight(Button.Font().FontHeight() * 5 / 2);
    EXPECT_EQ(Button.FoundTextDrawLine(), 2);
    EXPECT_TRUE(Button.FoundTextEllipsis());
    EXPECT_LE(TScreenshot(Button).BoundsOutside(clWhite).bottom, Button.CaptionRect().bottom);
}

} // namespace
} // namespace vexo
