/*
 * Checks the arithmetic of a scroll range, then a scroll bar that uses it for dragging, paging,
 * held buttons and the wheel, and finally a stretched image. The fixture's bar is set up so that
 * one pixel of thumb travel equals one position, which lets mouse points be read as positions. Its
 * handlers collect the scroll codes and count starts and ends. Several cases run at the limits of
 * int, where differences need a wider type.
 */
#include "skin/controls/rd_scroll_bar.h"
#include "skin/controls/stretch_image.h"
#include "support/skin_aids.h"
#include "ui/form_reader.h"

#include <climits>
#include <vector>

namespace vexo {
namespace {

using enum TIScrollCode;
using enum TScrollBarPos;

TEST(ScrollRange, KeepsThePositionWithinReachAndChoosesItsSteps) {
    // With a page, the last position is max - page + 1, as 99 - 10 + 1 = 90, but at least the
    // minimum when the page is larger than the range. Without a page it is the maximum, and the
    // steps are a tenth and a thirtieth of the span: 300 gives 30 and 10.
    const struct {
        TScrollRange Range;
        int Last, Small, Large;
    } cases[] = {
        {{0, 99, 10}, 90, 1, 9},
        {{0, 300, 0}, 300, 10, 30},
        {{5, 9, 20}, 5, 1, 18},
        {{0, 9, 2}, 8, 1, 4},
        {{INT_MIN, INT_MAX, 0}, INT_MAX, 143'165'576, 429'496'729},
        {{0, INT_MAX, 1'000'000'000}, 1'147'483'648, 90'000'000, 900'000'000},
    };
    for (const auto& [range, last, smallStep, largeStep] : cases) {
        // The last position differs in every case, so it is enough to name the one that failed.
        SCOPED_TRACE(last);
        EXPECT_EQ(range.Clamp(INT64_MAX), last);
        EXPECT_EQ(range.Clamp(INT64_MIN), range.Min);
        EXPECT_EQ(range.SmallStep(), smallStep);
        EXPECT_EQ(range.LargeStep(), largeStep);
    }
}

// 200 long, without buttons, with a thumb of 50.
class ScrollBar : public TSkinTest {
protected:
    ScrollBar() {
        // A page of 50 out of 200 values makes a thumb of a quarter of the length. It travels 150
        // pixels over the positions 0 to 150.
        Bar.SetScrollParams({0, 199, 50});
        Host.OnScroll = [this](TPersistent&, bool start, TIScrollCode code, TScrollMode, int) {
            Codes.push_back(code);
            Starts += start ? 1 : 0;
        };
        Host.OnTrackEnd = [this](TPersistent&) { ++Ends; };
    }

    TRdScrollBar& Host = Add<TRdScrollBar>({20, 20, 30, 220});
    TRdScrollBarEx& Bar = Host.Bar();
    std::vector<TIScrollCode> Codes;
    int Starts = 0;
    int Ends = 0;
};

TEST_F(ScrollBar, ThumbFollowsADragAndStopsAtTheEnd) {
    EXPECT_EQ(Bar.PartRect(spTrack), TRect(0, 0, Bar.Width(), 50));
    PressMouse(Bar, {5, 10});
    EXPECT_TRUE(Host.Focused());
    // The press was at y = 10, so y = 70 means 60 positions. Moving sideways off the bar does not
    // end the drag.
    MoveMouse(Bar, {100, 70});
    EXPECT_EQ(Bar.Position(), 60);
    // That would be 260, but the position stops at 150. The release counts as a second step of the
    // same drag, hence two codes and one start.
    ReleaseMouse(Bar, {5, 270});
    EXPECT_EQ(Bar.Position(), 150);
    EXPECT_EQ(Codes, std::vector({Track, Track}));
    EXPECT_EQ(Starts, 1);
    EXPECT_EQ(Ends, 1);
}

TEST_F(ScrollBar, WorksOverTheWholeRangeOfAnInt) {
    Bar.SetScrollParams({INT_MIN, INT_MAX, 1 << 30, INT_MIN});
    EXPECT_EQ(Bar.PartRect(spTrack).Height(), 50);
    PressMouse(Bar, {5, 10});
    ReleaseMouse(Bar, {5, 110});
    // The thumb moved 100 of its 150 pixels: two thirds of the way from -2^31 to 2^30 is 0.
    EXPECT_EQ(Bar.Position(), 0);
    EXPECT_EQ(Bar.PartRect(spTrack).top, 100);
    // Starting from 0 this overshoots the last position, 2^30, and is held there.
    Bar.ScrollBy(TScrollMode::smAdd, false, PageDown, INT_MAX);
    EXPECT_EQ(Bar.Position(), 1 << 30);
    EXPECT_EQ(Bar.PartRect(spTrack).bottom, 200);
}

TEST_F(ScrollBar, HeldSpacePagesUntilTheThumbIsUnderTheMouse) {
    Bar.WaitInterval = 20;
    PressMouse(Bar, {5, 120});
    // A page step is 45. The thumb then covers 45 to 95 and misses the mouse at 120; after the
    // second step it covers 90 to 140 and paging stops.
    EXPECT_EQ(Bar.Position(), 45);
    ASSERT_TRUE(WaitFor([&] { return Bar.PartAt({5, 120}) == spTrack; }));
    ReleaseMouse(Bar, {5, 120});
    EXPECT_EQ(Codes, std::vector({PageDown, PageDown}));
    EXPECT_EQ(Starts, 1);
}

TEST_F(ScrollBar, HeldButtonRepeatsAndResumesWithoutTheFirstWait) {
    Bar.SetAutoArrow(false);
    // Far longer than the test waits, so any repeat below must come from returning to the button
    // and not from the first delay.
    Bar.WaitInterval = 1'000'000;
    PressMouse(Bar, {5, 195});
    EXPECT_EQ(Bar.Position(), 4);
    EXPECT_EQ(Bar.PartState(spRightBtn), TButtonState::bsDown);
    MoveMouse(Bar, {60, 195});
    // Leaving the button with the mouse held gives it a state of its own and does not release it.
    EXPECT_EQ(Bar.PartState(spRightBtn), TButtonState::bsExclusive);
    MoveMouse(Bar, {5, 195});
    EXPECT_TRUE(WaitFor([&] { return Bar.Position() >= 12; }));
    ReleaseMouse(Bar, {5, 195});
    EXPECT_EQ(Codes.back(), LineDown);
    TScreenshot(Host).Save(L"scroll_bar_plain");
}

TEST_F(ScrollBar, WheelMovesTwoSmallSteps) {
    Host.SetFocus();
    TurnWheel(-1);
    // The small step is 4, so one notch moves 8. Two notches back would reach -8 and stop at 0,
    // and they report one code together.
    EXPECT_EQ(Bar.Position(), 8);
    TurnWheel(2);
    EXPECT_EQ(Bar.Position(), 0);
    EXPECT_EQ(Codes, std::vector({WheelDown, WheelUp}));
}

TEST_F(ScrollBar, HidesWhileThereIsNothingToScroll) {
    Bar.SetAutoHide(true);
    // The page now covers all 200 values. A maximum of 200 adds one more value, and the bar comes
    // back.
    Bar.SetPageSize(200);
    EXPECT_FALSE(Host.Enabled() || Host.Visible());
    Bar.SetMax(200);
    EXPECT_TRUE(Host.Enabled() && Host.Visible());
}

TEST_F(ScrollBar, CopiedPicturesGiveAHorizontalBarItsThicknessAndParts) {
    TRdScrollBarImages& images = Bar.AllSkinImage();
    FillPicture(images.BtnLeft, clRed, {10, 12});
    FillPicture(images.BtnRight, clMaroon, {10, 12});
    FillPicture(images.ScrollBg, clGray, {4, 12});
    FillPicture(images.TrackTop, clYellow, {3, 6});
    FillPicture(images.TrackCenter, clBlue, {14, 6});
    FillPicture(images.TrackCenterHot, clAqua, {14, 6});
    auto& copy = Add<TRdScrollBarEx>({50, 50, 250, 90});
    copy.SetKind(TScrollBarKind::sbHorizontal);
    copy.SetWidth(200);
    copy.AllSkinImage().Assign(&images);
    copy.SetPosition(100);

    EXPECT_EQ(copy.Height(), 12);
    // The buttons take 10 pixels at each end and the thumb is 3 + 14 = 17 long, so at the end of
    // its travel it starts at 200 - 10 - 17 = 173.
    EXPECT_EQ(copy.PartRect(spTrack), TRect(173, 0, 190, 12));
    const TScreenshot shot(copy);
    for (const auto& [color, count] : {std::pair{clRed, 120}, {clMaroon, 120}, {clYellow, 18}, {clBlue, 84}})
        EXPECT_EQ(shot.Count(color), count) << color;
    // The thumb pictures are 6 high and centred in 12, so y = 2 still shows the background and y =
    // 3 the thumb.
    EXPECT_EQ(shot.Pixel(180, 2), clGray);
    MoveMouse(copy, {180, 6});
    EXPECT_EQ(TScreenshot(copy).Pixel(180, 3), clAqua);
}

TEST_F(ScrollBar, FormMayGiveTheRangeInAnyOrder) {
    // The position comes before the limits that allow it, so it must not be clamped for good while
    // the form is still being read.
    LoadFormText(Form, L"object F: TForm object B: TRdScrollBar Position = -60 Max = -50 Min = -100 end end");
    const TRdScrollBarEx& bar = dynamic_cast<TRdScrollBar&>(*Form.FindComponent(L"B")).Bar();
    EXPECT_EQ(bar.Max(), -50);
    EXPECT_EQ(bar.Position(), -60);
}

using StretchImage = TSkinTest;

TEST_F(StretchImage, DrawsThePictureOverItsBackgroundAndNothingWithoutEither) {
    auto& image = Add<TRdStretchImage>({10, 10, 60, 50});
    EXPECT_EQ(TScreenshot(image).Count(clWhite), 2000);
    FillPicture(image.Picture_Bg, clRed);
    EXPECT_EQ(TScreenshot(image).Count(clRed), 2000);
    FillPicture(image.Picture, clBlue, {9, 12});
    image.StretchOption.SetEmpty(false);
    // A third of the picture's height, 12 / 3. The picture is then stretched over all 50 * 40 =
    // 2000 pixels and hides the background.
    EXPECT_EQ(image.StretchOption.Top(), 4);
    EXPECT_EQ(TScreenshot(image).Count(clBlue), 2000);
}

} // namespace
} // namespace vexo
