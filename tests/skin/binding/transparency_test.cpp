/*
 * Looks at real pixels to check that transparent windows show what lies behind them and stay right
 * when that changes. The helpers place coloured windows and boxes that count their paints in Tag,
 * and PixelAt photographs the form anew for each question. A typical test changes something below
 * or inside a panel, then asks for a pixel that would be stale if the change had not been passed
 * on. The last tests cover effects, scaling, invalidation and the alpha of a layered form.
 */
#include "imaging/png/scratch_images.h"
#include "skin/binding/invalidation.h"
#include "skin/binding/parent_background.h"
#include "skin/controls/rd_custom_control.h"
#include "skin/controls/rd_layer_form.h"
#include "skin/controls/rd_paint_box.h"
#include "skin/controls/rd_panel.h"
#include "support/skin_aids.h"
#include "ui/form_writer.h"

#include <cstdlib>
#include <thread>

namespace vexo {
namespace {

// Black with 0x80 in the top byte, about half opaque.
constexpr TColor kHalfBlack = ToColor(0x80000000);

// Compares the three colour bytes one by one and allows a difference of 2 for rounding in the
// blending. The top byte is ignored.
testing::AssertionResult IsNear(TColor actual, TColor expected) {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 2)
            return testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
    }
    return testing::AssertionSuccess();
}

class Transparency : public TSkinTest {
protected:
    template <typename T = TRdPanel>
    T& AddWindow(const TRect& bounds, TColor color, TWinControl* parent = nullptr) {
        T& window = Add<T>(bounds, parent);
        window.SetColor(color);
        return window;
    }

    // Fills itself with its Color and counts how often.
    TRdPaintBox& AddBox(const TRect& bounds, TColor color, TWinControl* parent = nullptr) {
        auto& box = AddWindow<TRdPaintBox>(bounds, color, parent);
        // The handler refers to the box it belongs to, so it stays valid as long as it can be
        // called. Tests set Tag to 0 to count from a chosen moment.
        box.OnPaint = [&box](TPersistent&) {
            box.Canvas().FillRect(box.ClientRect());
            box.SetTag(box.Tag() + 1);
        };
        return box;
    }

    TColor PixelAt(int x, int y) { return TScreenshot(Form).Pixel(x, y); }
};

TEST_F(Transparency, APanelInAPanelShowsTheGrandparentAndKeepsUpWithIt) {
    Form.SetColor(clYellow);
    auto& stripe = AddBox({0, 60, 400, 70}, clRed);
    auto& outer = AddWindow({20, 20, 220, 220}, clNone);
    // The border shifts the children of outer, so inner starts at 20 + 3 + 27 = 50 on the form.
    outer.SetBorderWidth(3);
    AddBox({57, 0, 67, 200}, clBlue, &outer);
    auto& inner = AddWindow({27, 27, 127, 127}, clNone, &outer);
    AddBox({0, 0, 5, 5}, clLime, &inner);

    TScreenshot(Form).Save(L"nested_panels");
    const TScreenshot shot(inner);
    EXPECT_EQ(shot.Pixel(2, 2), clLime);
    // The stripe starts at 60 on the form, which is row 10 of inner: row 9 is still the form's
    // yellow. The blue box starts at 57 - 27 = 30.
    EXPECT_EQ(shot.Pixel(10, 9), clYellow);
    EXPECT_EQ(shot.Pixel(10, 10), clRed);
    EXPECT_EQ(shot.Pixel(30, 10), clBlue);
    // The stripe crosses the whole width of 100 except for the 10 columns under the blue box.
    EXPECT_EQ(shot.Count(clRed), 90 * 10);

    stripe.SetTop(100);
    EXPECT_EQ(PixelAt(60, 65), clYellow);
    EXPECT_EQ(PixelAt(60, 105), clRed);
    Form.SetColor(clAqua);
    EXPECT_EQ(PixelAt(60, 65), clAqua);
    // Inner now covers 93 to 193 on the form. Both points lie in its old and its new place, so a
    // picture of the background that merely moved along would show wrong colours.
    inner.SetTop(70);
    EXPECT_EQ(PixelAt(60, 105), clRed);
    EXPECT_EQ(PixelAt(60, 148), clAqua);
}

TEST_F(Transparency, WindowsBelowLeaveNoGhostWhenTheyMoveHideOrGo) {
    // One ordinary panel and one skin panel, side by side in height, because both kinds must tell
    // the window above about their changes.
    TWinControl* const windows[] = {&AddWindow<TPanel>({10, 10, 50, 50}, clRed), &AddWindow({10, 110, 50, 150}, clRed)};
    // Lies over both windows, so what the test sees of them has come through this panel.
    AddWindow({0, 0, 300, 200}, clNone);
    for (TWinControl* window : windows) {
        const int y = window->Top() + 20;
        EXPECT_EQ(PixelAt(30, y), clRed);
        window->SetLeft(110);
        // The place left behind must show the white form again, not the window's last image.
        EXPECT_EQ(PixelAt(30, y), clWhite);
        EXPECT_EQ(PixelAt(130, y), clRed);
        window->Hide();
        EXPECT_EQ(PixelAt(130, y), clWhite);
        window->Show();
        window->SetColor(clBlue);
        EXPECT_EQ(PixelAt(130, y), clBlue);
        Form.Destroy(*window);
        EXPECT_EQ(PixelAt(130, y), clWhite);
    }
}

TEST_F(Transparency, PaintsOnlyWhatIsStaleAndCanBeSeen) {
    auto& behind = AddBox({0, 0, 50, 50}, clRed);
    auto& covered = AddBox({60, 10, 70, 20}, clRed);
    AddWindow<TPanel>({55, 0, 100, 50}, clGreen);
    auto& panel = AddWindow({0, 0, 200, 100}, clNone);
    auto& first = AddBox({100, 60, 110, 70}, clBlue, &panel);
    auto& second = AddBox({150, 60, 160, 70}, clBlue, &panel);
    // Paints everything once, so that the counts below start from a settled state.
    ASSERT_EQ(PixelAt(25, 25), clRed);
    for (TControl* box : {&behind, &covered, &first, &second})
        box->SetTag(0);

    first.SetColor(clLime);
    EXPECT_EQ(PixelAt(105, 65), clLime);
    // Invalidates the window through Windows itself, not through the control. The panel shows its
    // content again without asking the boxes to paint, so the count of second stays 0.
    InvalidateRect(panel.Handle(), nullptr, FALSE);
    EXPECT_EQ(PixelAt(155, 65), clBlue);
    EXPECT_EQ(std::tuple(behind.Tag(), first.Tag(), second.Tag()), std::tuple(0, 1, 0));

    panel.Repaint();
    // Repaint does renew the content and the background, once each. The covered box stays at 0
    // because the opaque green panel hides it completely.
    EXPECT_EQ(std::tuple(behind.Tag(), covered.Tag(), second.Tag()), std::tuple(1, 0, 1));
}

TEST_F(Transparency, ColoursAndEffectsBlendWithTheBackground) {
    Form.SetColor(clRed);
    auto& panel = AddWindow({0, 0, 100, 100}, kHalfBlack);
    TRdSkinClassDraw& effects = panel.AllSkin().Draw();
    // Half opaque black leaves 255 * 127 / 255 = 127 of the red.
    EXPECT_TRUE(IsNear(PixelAt(50, 50), RgbColor(127, 0, 0)));

    panel.SetColor(clBlue);
    effects.SetDrawAlpha(64);
    // An alpha of 64 takes 64 of the blue and leaves 255 - 64 = 191 of the red.
    EXPECT_TRUE(IsNear(PixelAt(50, 50), RgbColor(191, 0, 64)));

    effects.Assign(nullptr);
    effects.SetDrawGray(true);
    EXPECT_TRUE(IsNear(PixelAt(50, 50), RgbColor(27, 27, 27)));

    panel.SetColor(clNone);
    // A panel without colour has no content of its own to turn grey, so the background shows
    // unchanged.
    EXPECT_EQ(PixelAt(50, 50), clRed);
    effects.SetMergeBkg(true);
    // With the background merged in, the effect reaches it as well: pure red turns into a grey of
    // about 0.30 * 255 = 76, and lime below into about 150.
    EXPECT_TRUE(IsNear(PixelAt(50, 50), RgbColor(76, 76, 76)));
    Form.SetColor(clLime);
    EXPECT_TRUE(IsNear(PixelAt(50, 50), RgbColor(150, 150, 150)));
}

TEST_F(Transparency, BlursSoftenTheBackgroundOrTheContent) {
    AddBox({0, 0, 50, 100}, clBlack);
    auto& panel = AddWindow({0, 0, 200, 100}, clNone);
    AddBox({150, 0, 200, 100}, clBlack, &panel);
    // A pixel next to an edge that is neither black nor white has been blurred. Column 50 is the
    // first beside the box behind the panel, 149 the last before the box on it.
    const auto isSoft = [&](int edge) {
        const TColor pixel = PixelAt(edge, 50);
        return pixel != clBlack && pixel != clWhite;
    };

    panel.AllSkin().Draw().SetDrawBkgBlur(5);
    EXPECT_EQ(std::pair(isSoft(50), isSoft(149)), std::pair(true, false));
    panel.AllSkin().Draw().SetDrawBkgBlur(0);
    panel.AllSkin().Draw().SetDrawBlur(5);
    EXPECT_EQ(std::pair(isSoft(50), isSoft(149)), std::pair(false, true));
}

TEST_F(Transparency, AScaledPanelScalesItsImageAndTheMouseButNotItsLayout) {
    auto& panel = AddWindow({0, 0, 100, 100}, clBlue);
    auto& box = AddBox({60, 60, 80, 80}, clRed, &panel);
    std::optional<TPoint> pressed;
    box.OnMouseDown = [&](TPersistent&, TMouseButton, TShiftState, TPoint point) { pressed = point; };

    panel.AllSkin().Draw().SetDrawScale(200);
    // The window doubles, but the client area, and with it the layout and the stored width, stays
    // at the unscaled 100.
    EXPECT_EQ(panel.BoundsRect(), TRect(0, 0, 200, 200));
    EXPECT_EQ(panel.ClientRect(), TRect(0, 0, 100, 100));
    EXPECT_NE(WriteFormText(panel).find(L"Width = 100"), std::wstring::npos);
    EXPECT_EQ(PixelAt(140, 140), clRed);
    // The point is 60 + 5 = 65 in the panel and is drawn at 65 * 2 = 130. The click takes the way
    // back, 130 / 2 - 60 = 5.
    EXPECT_EQ(box.ClientToScreen({5, 5}), Form.ClientToScreen({130, 130}));
    ClickMouse(Form, {130, 130});
    EXPECT_EQ(pressed, TPoint(5, 5));
    box.SetColor(clLime);
    // The box is drawn from 120 to 160. This point is repainted only if the invalidated area is
    // scaled too.
    EXPECT_EQ(PixelAt(155, 155), clLime);

    // Two steps, as a scale above 100 goes no lower than 100 in one call.
    panel.AllSkin().Draw().SetDrawScale(100);
    panel.AllSkin().Draw().SetDrawScale(50);
    // At half size the box is drawn from 30 to 40 and the panel from 0 to 50, so the form shows at
    // 75.
    EXPECT_EQ(PixelAt(35, 35), clLime);
    EXPECT_EQ(PixelAt(10, 10), clBlue);
    EXPECT_EQ(PixelAt(75, 75), clWhite);
}

TEST_F(Transparency, ABlurWidensAnInvalidationButNotOneFromAnotherThread) {
    auto& control = AddWindow<TRdCustomControl>({0, 0, 100, 100}, clBlue);
    control.AllSkin().Draw().SetDrawBlur(4);
    const HWND window = control.Handle();
    const TRect area(40, 40, 50, 50);
    TRect due;

    // Taking the picture also paints what is pending, so the update area read below comes from the
    // next call alone.
    EXPECT_EQ(PixelAt(50, 50), clBlue);
    SkinInvalidateRect(window, &area, false);
    GetUpdateRect(window, &due, FALSE);
    // A blurred pixel depends on its neighbours, so a blur of 4 widens the area by 6 on each side.
    EXPECT_EQ(due, area.Inflated(6, 6));

    control.Update();
    // This thread waits in join and handles no messages, so a call that sent one to the window and
    // waited for an answer would hang. From here the area is passed on as it is.
    std::thread([&] { SkinInvalidateRect(window, &area, false); }).join();
    GetUpdateRect(window, &due, FALSE);
    EXPECT_EQ(due, area);
}

TEST_F(Transparency, ALayerFormKeepsTheAlphaOfItsControlsAndRepaintsForThem) {
    TRdLayerForm layer(nullptr);
    layer.SetBounds(500, 100, 100, 100);
    auto& panel = AddWindow({50, 0, 100, 50}, kHalfBlack, &layer);
    auto& box = AddBox({0, 0, 10, 10}, clRed, &panel);
    layer.Show();
    // The form paints in its own time, so the test handles messages until the box has been
    // painted.
    ASSERT_TRUE(WaitFor([&] { return box.Tag() > 0; }));
    EXPECT_NE(GetWindowLongW(layer.Handle(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);

    // Back to 0, so the second wait can only be ended by a new paint.
    box.SetTag(0);
    box.SetColor(clLime);
    ASSERT_TRUE(WaitFor([&] { return box.Tag() > 0; }));

    const TPngImagePtr image = NewScratchImage({100, 100}, TAlphaMode::Premultiplied);
    // The background goes in first, then the controls on top, into an image that keeps alpha.
    layer.EraseInto(image->Canvas().Handle());
    PaintWindowedControlTo(layer, image->Canvas().Handle());
    // The row comes first, then the column. Outside the panel nothing is drawn and alpha is 0, the
    // panel alone gives 128, and the opaque box on it gives 255.
    EXPECT_EQ(image->Scanline32(75)[25], TBgra{});
    EXPECT_EQ(image->Scanline32(25)[75], (TBgra{0, 0, 0, 128}));
    EXPECT_EQ(image->Scanline32(5)[55], (TBgra{0, 255, 0, 255}));
}

} // namespace
} // namespace vexo
