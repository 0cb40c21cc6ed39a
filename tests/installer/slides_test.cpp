#include "base/format.h"
#include "installer/forms/feature_slides.h"
#include "installer/language/language.h"
#include "skin/animator/animator.h"
#include "skin/controls/image_button.h"
#include "support/skin_aids.h"
#include "ui/controls/paint_box.h"

namespace vexo {
namespace {

using namespace std::chrono_literals;

TEST(SlideMove, DropsAPixelAFrameAndFadesInOnTheWay) {
    const AnimatorPic drop{.StartTop = -30, .MoveTime = 350ms, .FadeWhileMoving = true};
    EXPECT_EQ(NextPose(drop, {-30, 0}, 18ms), (TLayerPose{-29, 8}));
    EXPECT_EQ(NextPose(drop, {-1, 100}, 18ms), (TLayerPose{0, 255}));

    const AnimatorPic rise{.StartTop = 100, .MoveTime = 5ms};
    EXPECT_EQ(NextPose(rise, {100, 0}, 18ms), (TLayerPose{0, 0})) << "a move shorter than a frame";
}

using Slides = TSkinTest;

TEST_F(Slides, ASlideThatNeitherFadesNorMovesStillHandsOver) {
    auto& animator = Form.Create<TRdAnimator>();
    animator.SetDrawBox(&Add<TPaintBox>({0, 0, 200, 100}));
    animator.Layers().Add();
    bool finished = false;
    AnimatorThread thread(animator, {{.ShowOpaque = true}}, [&] { finished = true; });

    thread.Play();
    EXPECT_TRUE(WaitFor([&] { return animator.Visible(); }));
    EXPECT_TRUE(WaitFor([&] { return finished; }));
    EXPECT_FALSE(animator.Visible());
}

TEST_F(Slides, ADotChoosesItsSlideAndTheLastHandsOverToTheFirst) {
    auto& box = Add<TPaintBox>({0, 20, 400, 300});
    std::vector<TRdAnimator*> animators;
    std::vector<TRdImageButton*> dots;
    for (int i = 0; i < 5; ++i) {
        TRdAnimator* animator = animators.emplace_back(&Form.Create<TRdAnimator>());
        animator->SetName(Format(L"RdAnimator%d", i));
        animator->SetDrawBox(&box);
        for (int layer = 0; layer < 4; ++layer)
            animator->Layers().Add();
        dots.emplace_back(&Add<TRdImageButton>(TRect::FromBounds(16 * i, 0, 6, 6)))->SetName(Format(L"btn_page%d", i));
    }
    const auto onlyShows = [&](int current) {
        return std::ranges::count_if(animators, &TRdAnimator::Visible) == 1 && animators[current]->Visible() &&
               dots[current]->DrawState() == TDrawState::Selected;
    };

    const TFeatureSlides slides(Form, TLanguage(L"KVR"));
    EXPECT_TRUE(WaitFor([&] { return onlyShows(0); }));
    ClickMouse(*dots[4]);
    EXPECT_TRUE(WaitFor([&] { return onlyShows(4); }));
    EXPECT_EQ(animators[4]->Layer(2).Text(), L"Easy-to-Use Video Editor");
    EXPECT_TRUE(WaitFor([&] { return onlyShows(0); }));
}

} // namespace
} // namespace vexo
