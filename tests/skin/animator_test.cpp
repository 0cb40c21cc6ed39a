#include "skin/animator/animator.h"
#include "support/skin_aids.h"
#include "ui/controls/paint_box.h"

namespace vexo {
namespace {

class Animator : public TSkinTest {
protected:
    TRdAnimator& AddAnimator(TColor color) {
        auto& animator = Form.Create<TRdAnimator>();
        animator.SetDrawBox(&Box);
        TRdAniLayer& layer = animator.Layers().Add();
        FillPicture(layer.Image(), color, {40, 20});
        layer.SetImageLeft(30);
        layer.SetImageTop(40);
        return animator;
    }

    TColor Shown(int x = 50, int y = 50) { return TScreenshot(Box).Pixel(x, y); }

    TPaintBox& Box = Add<TPaintBox>({10, 10, 110, 110});
};

TEST_F(Animator, SeveralShareABoxAndMayLeaveInAnyOrder) {
    TRdAnimator& below = AddAnimator(clRed);
    TRdAnimator& above = AddAnimator(clBlue);
    EXPECT_EQ(Shown(), clBlue);
    above.SetVisible(false);
    EXPECT_EQ(Shown(), clRed);
    above.SetVisible(true);
    Form.Destroy(below);
    EXPECT_EQ(Shown(), clBlue);
    Form.Destroy(above);
    EXPECT_EQ(Shown(), clWhite);
}

TEST_F(Animator, AppliesEachEffect) {
    TRdAniLayer& layer = AddAnimator(clBlue).Layer(0);
    EXPECT_EQ(TScreenshot(Box).BoundsOutside(clWhite), TRect(30, 40, 70, 60));
    layer.SetOpacity(128);
    EXPECT_NEAR(GetRValue(Shown()), 127, 1);
    layer.SetOpacity(255);

    layer.SetRotate(450);
    EXPECT_EQ(layer.Rotate(), 90);
    EXPECT_EQ(std::pair(Shown(50, 34), Shown(34, 50)), std::pair(clBlue, clWhite));
    layer.SetRotate(0);

    layer.SetPieSweep(90);
    EXPECT_EQ(std::pair(Shown(55, 46), Shown(45, 46)), std::pair(clBlue, clWhite));
    layer.SetPieSweep(360);

    layer.SetInflate(20);
    EXPECT_EQ(Shown(24, 50), clBlue);
    layer.SetTransparentColor(RgbColor(0, 5, 250));
    layer.SetTransparentToler(5);
    EXPECT_EQ(Shown(), clWhite);

    layer.SetImage(nullptr); // still inflated
    layer.SetText(L"Text");
    EXPECT_TRUE(TScreenshot(Box).BoundsOutside(clWhite).Contains({50, 50}));
}

TEST_F(Animator, TheFallbackPaintsPictureAndText) {
    auto& animator = AddAnimator(clBlue);
    animator.SetDrawBox(nullptr);
    animator.Layer(0).SetText(L"Text");
    animator.Layer(0).SetTextAlignV(TVerticalAlignment::taAlignTop);
    Box.OnPaint = [&](TPersistent&) { PaintGdi(Box.Canvas(), Box.ClientRect(), animator.Layers()); };
    Box.Invalidate();
    EXPECT_EQ(TScreenshot(Box).Count(clBlue), 40 * 20);
    EXPECT_LT(TScreenshot(Box).BoundsOutside(clWhite).top, 10);
}

TEST_F(Animator, AnotherThreadMovesALayerWhileItTicks) {
    TRdAnimator& animator = AddAnimator(clBlue);
    int ticks = 0;
    animator.OnAnimated = [&](TPersistent&) { animator.SetAnimate(++ticks < 2); };
    animator.SetFPS(0);
    animator.SetAnimate(true);

    const TThread mover([&](const TThread&) {
        for (int top = 40; top >= 0; --top)
            animator.Layer(0).SetImageTop(top);
    });
    EXPECT_TRUE(WaitFor([&] { return Shown(50, 0) == clBlue && ticks == 2; }));
}

} // namespace
} // namespace vexo
