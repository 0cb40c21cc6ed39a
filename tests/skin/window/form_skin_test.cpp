/*
 * Checks a skin that gives a form a second window, which carries a shadow and a border line around
 * it. The form text sets a margin of 10 pixels on each side, so the shadow is 20 pixels wider and
 * higher than the form, and a point of the form lies 10 further right and down in the shadow's
 * image. Window positions depend on the window manager and are polled with WaitFor, while the
 * image is read directly.
 */
#include "skin/window/form_skin.h"

#include "skin/window/form_outline.h"
#include "skin/window/form_shadow.h"
#include "support/skin_aids.h"
#include "ui/application.h"
#include "ui/form_reader.h"
#include "ui/screen.h"

#include <cstdlib>

namespace vexo {
namespace {

// Without a border the client area is the whole window, so 200 by 100 pixels fill the columns 10
// to 209 and the rows 10 to 109 of the shadow's image.
constexpr std::wstring_view kSkinnedForm = LR"(
    object Skinned: TForm
      BorderStyle = bsNone
      Left = 300
      Top = 150
      ClientWidth = 200
      ClientHeight = 100
      Color = clNavy
      AlphaBlend = True
      object Skin: TRdFormSkin
        PicShadow.Resource = 'shadow'
        PicShadowOption.StretchMode = sdmFrame
        PicShadowOption.Left = 10
        PicShadowOption.Top = 10
        PicShadowOption.Right = 10
        PicShadowOption.Bottom = 10
        BorderLines.Enabled = True
        BorderLines.Color = clRed
        ShadowFrame.Enabled = True
        ShadowFrame.Left = 10
        ShadowFrame.Top = 10
        ShadowFrame.Right = 10
        ShadowFrame.Bottom = 10
      end
    end)";

TRdFormSkin& LoadSkinned(TForm& form) {
    LoadFormText(form, kSkinnedForm);
    // The form has to contain a skin, as the pointer is used unchecked. The form owns it.
    return *FindFormSkin(form);
}

// Asks the system for the place on the screen instead of relying on what the control has stored.
TRect WindowRect(const TWinControl& control) {
    TRect rect;
    GetWindowRect(control.WindowHandle(), &rect);
    return rect;
}

class FormSkin : public TSkinTest {
protected:
    bool ShadowShows() const { return IsWindowVisible(Shadow.WindowHandle()); }

    // The window manager has its say, so this may take a moment.
    bool ShadowSurroundsForm() {
        return WaitFor([&] { return ShadowShows() && WindowRect(Shadow) == WindowRect(Window).Inflated(10, 10); });
    }

    TBgra ShadowPixel(int x, int y) const { return ColorToPixel(Shadow.Image().GetPixel(x, y)); }

    // The order matters: loading fills this form and yields the skin, and the skin yields its
    // shadow window. On the way out the references go first and the form last.
    TForm Window{nullptr};
    TRdFormSkin& Skin = LoadSkinned(Window);
    TRdFormShadowBg& Shadow = Skin.ShadowWindow();
};

TEST_F(FormSkin, TheShadowFollowsItsForm) {
    EXPECT_FALSE(ShadowShows());
    Window.Show();
    EXPECT_TRUE(ShadowSurroundsForm());
    // The previous window in the stacking order is the one just above, so nothing may come between
    // the shadow and its form.
    EXPECT_EQ(GetWindow(Window.Handle(), GW_HWNDPREV), Shadow.Handle());
    EXPECT_TRUE(WaitFor([&] { return GetActiveWindow() == Window.Handle(); }));

    Window.SetLeft(120);
    EXPECT_TRUE(ShadowSurroundsForm());
    Window.SetBounds(50, 40, 900, 600);
    EXPECT_TRUE(ShadowSurroundsForm());
    // The shadow window is 920 by 620, and the image is 200 pixels larger than that each way.
    EXPECT_EQ(Shadow.Image().Size(), TSize(1120, 820));

    Window.Hide();
    EXPECT_FALSE(ShadowShows());
    // A move while hidden must be caught up with at the next Show.
    Window.SetBounds(200, 200, 150, 80);
    Window.Show();
    EXPECT_TRUE(ShadowSurroundsForm());

    // The form gets a new window handle here, and the shadow has to follow the new one.
    Window.RecreateWnd();
    EXPECT_TRUE(ShadowSurroundsForm());
    Skin.ShadowFrame().SetEnabled(false);
    EXPECT_FALSE(ShadowShows());
}

TEST_F(FormSkin, TheShadowTakesTheFormsAlphaAndTopmostState) {
    // Beforehand, since Wine does not make a window topmost once that owns another.
    Window.SetFormStyle(TFormStyle::fsStayOnTop);
    Window.Show();
    Window.SetAlphaBlendValue(90);
    EXPECT_EQ(Shadow.AlphaBlendValue(), 90);

    // Read from the window itself, because the point is that the system treats the shadow as
    // topmost.
    const auto isTopmost = [&] { return (GetWindowLongW(Shadow.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    EXPECT_TRUE(isTopmost());
    Window.SetFormStyle(TFormStyle::fsNormal);
    EXPECT_FALSE(isTopmost());
    EXPECT_TRUE(ShadowSurroundsForm());
}

TEST_F(FormSkin, OnlyANormalWindowHasAShadowAndARegion) {
    const auto hasRegion = [&] {
        TRect box;
        // ERROR is what the call returns for a window that has no region.
        return GetWindowRgnBox(Window.Handle(), &box) != ERROR;
    };
    Window.Show();
    EXPECT_FALSE(hasRegion());
    Skin.EllipseSize().SetWidth(8);
    Skin.EllipseSize().SetHeight(8);
    EXPECT_TRUE(hasRegion());

    // A maximised window fills the work area, so both its shadow and its rounded region must go,
    // and both must come back afterwards.
    Window.SetWindowState(TWindowState::wsMaximized);
    EXPECT_TRUE(WaitFor([&] { return !ShadowShows() && WindowRect(Window) == TScreen::WorkAreaRect(); }));
    EXPECT_FALSE(hasRegion());
    Window.SetWindowState(TWindowState::wsNormal);
    EXPECT_TRUE(ShadowSurroundsForm());
    EXPECT_TRUE(hasRegion());

    Window.SetWindowState(TWindowState::wsMinimized);
    EXPECT_TRUE(WaitFor([&] { return !ShadowShows(); }));
    Window.SetWindowState(TWindowState::wsNormal);
    EXPECT_TRUE(ShadowSurroundsForm());
}

TEST_F(FormSkin, TheImageIsAShadowAndALineAroundAHoleThatTheMouseIgnores) {
    Window.Show();
    // The bytes are blue, green, red and alpha, so this is opaque red.
    constexpr TBgra kLine{0, 0, 255, 255};
    // The line lies just outside the form: columns 9 and 210, rows 9 and 110.
    for (const TPoint point : {TPoint(9, 50), TPoint(210, 50), TPoint(100, 9), TPoint(100, 110)})
        EXPECT_EQ(ShadowPixel(point.x, point.y), kLine);
    // Opposite corners of the form, both fully transparent, so the hole covers exactly its area.
    EXPECT_EQ(ShadowPixel(10, 10), TBgra{});
    EXPECT_EQ(ShadowPixel(209, 109), TBgra{});
    // The shadow grows denser towards the form.
    EXPECT_GT(ShadowPixel(8, 50).Alpha, ShadowPixel(1, 50).Alpha);
    EXPECT_EQ(WindowFromPoint(Window.ClientToScreen({50, 50})), Window.Handle());
    // The band shows the window below, which has the mouse there too.
    EXPECT_EQ(WindowFromPoint(Window.ClientToScreen({-5, 50})), Form.Handle());

    // The canvas exists only while the shadow is painted, so the handler must use it at once, and
    // it is null again afterwards. Its red dot at the corner shows that the handler's drawing ends
    // up in the image.
    Skin.OnShadowPaintEnd = [&](TPersistent&) { Skin.ShadowCanvas()->SetPixel(0, 0, clRed); };
    Skin.BorderLines().SetLeft(false);
    // Goes one column into the form, to show that the line is gone and has not merely moved.
    for (int x = 0; x <= 10; ++x)
        EXPECT_NE(ShadowPixel(x, 50), kLine);
    EXPECT_EQ(ShadowPixel(210, 50), kLine);
    EXPECT_EQ(ShadowPixel(0, 0), kLine);
    EXPECT_EQ(Skin.ShadowCanvas(), nullptr);
}

TEST_F(FormSkin, AWideLineRunsOutsideTheFormAndANegativeOneInside) {
    // The form covers the columns 10 to 209 of the image. A pen of more than a pixel is centred on its path.
    struct TCase {
        // LeftLine and RightLine are the first column of each line, counted from the left.
        int Width;
        int LeftLine;
        int RightLine;
    };
    // A width of 3 fills the columns 7 to 9 and 210 to 212, just outside the form. A width of -3
    // fills 10 to 12 and 207 to 209, just inside.
    constexpr TCase kCases[] = {{3, 7, 210}, {4, 6, 210}, {-1, 10, 209}, {-3, 10, 207}, {-4, 10, 206}};
    constexpr TBgra kLine{0, 0, 255, 255};
    Window.Show();
    for (const TCase& line : kCases) {
        Skin.BorderLines().SetWidth(line.Width);
        const int pen = std::abs(line.Width);
        for (const int first : {line.LeftLine, line.RightLine}) {
            // The neighbours on both sides must differ, so the line is exactly as wide as its pen.
            EXPECT_NE(ShadowPixel(first - 1, 50), kLine) << line.Width << " at " << first - 1;
            for (int x = first; x < first + pen; ++x)
                EXPECT_EQ(ShadowPixel(x, 50), kLine) << line.Width << " at " << x;
            EXPECT_NE(ShadowPixel(first + pen, 50), kLine) << line.Width << " at " << first + pen;
        }
    }
}

TEST_F(FormSkin, TheFlashFixShowsTheFormInvisibleAtFirst) {
    Window.SetAlphaBlendValue(200);
    Skin.SetFixFlashBlack(true);
    Skin.Attach();
    std::vector<int> alphasAtShow;
    // Notes the alpha at the moment of showing, which is over by the time Show returns.
    Window.OnShow = [&](TPersistent&) { alphasAtShow.push_back(Window.AlphaBlendValue()); };

    Window.Show();
    EXPECT_EQ(Shadow.AlphaBlendValue(), 0);
    // The real value comes back only through later messages, so it has to be waited for.
    EXPECT_TRUE(WaitFor([&] { return Window.AlphaBlendValue() == 200; }));
    // Drawn only now, and all the same.
    EXPECT_EQ(ShadowPixel(9, 50), (TBgra{0, 0, 255, 255}));
    Window.Hide();
    Window.Show();
    // Only the first showing starts at 0. The second keeps the 200 throughout.
    EXPECT_EQ(alphasAtShow, (std::vector{0, 200}));
}

TEST_F(FormSkin, AWindowHasOneSkinWhichLeavesItAsItWas) {
    // Written out because the message is checked too. ADD_FAILURE is reached only if the second
    // skin is accepted.
    try {
        Window.Create<TRdFormSkin>();
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), L"can not create 2rd TRdFormSkin, exists: Skin");
    }
    // The same rule holds for a skin created elsewhere and then pointed at this form.
    EXPECT_THROW(Form.Create<TRdFormSkin>().SetOwnerForm(&Window), Exception);

    Window.OnCloseQuery = [](TPersistent&, bool& canClose) { canClose = false; };
    // With the skin in place the answer is TRUE although OnCloseQuery refuses. Once the skin is
    // destroyed, the form's own refusal gets through, which shows that the skin no longer handles
    // its messages.
    EXPECT_EQ(SendMessageW(Window.Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    Window.Destroy(Skin);
    EXPECT_EQ(SendMessageW(Window.Handle(), WM_QUERYENDSESSION, 0, 0), FALSE);
}

TEST_F(FormSkin, TheShadowOfTheMainFormComesBackFromTheTaskbar) {
    const TScopedValue onTaskbar(Application().MainFormOnTaskbar, true);
    auto& main = Application().Create<TForm>();
    // Declared after onTaskbar, so the form is destroyed before the setting goes back.
    const TScopeExit destroy([&] { Application().Destroy(main); });
    const TRdFormShadowBg& shadow = LoadSkinned(main).ShadowWindow();
    main.Show();

    SendMessageW(main.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(shadow.Visible());
    SendMessageW(main.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitFor([&] { return shadow.Visible() && WindowRect(shadow) == WindowRect(main).Inflated(10, 10); }));
}

TEST(FormOutline, CutCornersMakeAnOctagon) {
    TEllipseSize corners;
    corners.SetEllipse(false);
    corners.SetWidth(8);
    corners.SetHeight(8);
    // The corners of a 100 by 50 box with 8 pixels cut off each way, clockwise from the top left.
    const POINT points[] = {{8, 0}, {92, 0}, {100, 8}, {100, 42}, {92, 50}, {8, 50}, {0, 42}, {0, 8}};
    const TGdiHandle<HRGN> expected(CreatePolygonRgn(points, 8, WINDING));
    // Compares the areas covered, so it does not matter how each region was built.
    EXPECT_TRUE(EqualRgn(MakeWindowRegion({100, 50}, corners).Get(), expected.Get()));
}

} // namespace
} // namespace vexo
