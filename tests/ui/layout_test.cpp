#include "ui/layout.h"

#include "support/ui_aids.h"
#include "ui/control_hooks.h"
#include "ui/controls/label.h"
#include "ui/controls/paint_box.h"
#include "ui/controls/panel.h"
#include "ui/frame.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using enum TAlign;
using enum TAnchorKind;

// Layout is the same with windows and without.
class Layout : public TUiTest, public testing::WithParamInterface<bool> {
protected:
    Layout() {
        Box.SetBounds(0, 0, 200, 100);
        Box.SetParent(GetParam() ? &Form : nullptr);
    }
    ~Layout() override { EXPECT_EQ(Box.HandleAllocated(), GetParam()); }

    template <typename T>
    T& Aligned(TAlign align, const TRect& bounds) {
        T& control = Add<T>(bounds, &Box);
        control.SetAlign(align);
        return control;
    }

    TFrame& Box = Form.Create<TFrame>();
};

INSTANTIATE_TEST_SUITE_P(Windows, Layout, testing::Bool());

TEST_P(Layout, AlignedControlsShareTheClientArea) {
    auto& client = Aligned<TPanel>(alClient, {});
    auto& top = Aligned<TPaintBox>(alTop, {0, 0, 5, 10});
    auto& belowTop = Aligned<TPanel>(alTop, {0, 50, 5, 55});
    auto& bottom = Aligned<TPanel>(alBottom, {0, 0, 5, 20});
    auto& right = Aligned<TPaintBox>(alRight, {0, 0, 30, 5});
    right.SetAlignWithMargins(true);
    Box.Padding().SetLeft(4);
    Box.SetWidth(300);

    EXPECT_EQ(top.BoundsRect(), TRect(4, 0, 300, 10));
    EXPECT_EQ(belowTop.BoundsRect(), TRect(4, 10, 300, 15));
    EXPECT_EQ(bottom.BoundsRect(), TRect(4, 80, 300, 100));
    EXPECT_EQ(right.BoundsRect(), TRect(267, 18, 297, 77));
    EXPECT_EQ(client.BoundsRect(), TRect(4, 15, 264, 80));

    top.Hide();
    bottom.SetHeight(40);
    Box.SetBorderWidth(2);
    EXPECT_EQ(client.BoundsRect(), TRect(4, 5, 260, 56));
}

TEST_P(Layout, AnchorsKeepTheirDistancesEvenAfterBeingSqueezed) {
    const std::pair<TAnchors, TRect> cases[] = {
        {{akLeft, akTop}, {10, 10, 50, 30}},
        {{akRight, akBottom}, {110, 60, 150, 80}},
        {{akLeft, akRight, akTop}, {10, 10, 150, 30}},
        {{}, {60, 35, 100, 55}},
    };
    for (const auto& [anchors, expected] : cases) {
        Box.SetBounds(0, 0, 200, 100);
        auto& panel = Add<TPanel>({10, 10, 50, 30}, &Box);
        panel.SetAnchors(anchors);
        Box.SetBounds(0, 0, 20, 20);
        Box.SetBounds(0, 0, 300, 150);
        EXPECT_EQ(panel.BoundsRect(), expected);
    }
}

TEST_P(Layout, ConstraintsLimitTheSizeAndNeverCross) {
    auto& panel = Add<TPanel>({0, 0, 50, 50}, &Box);
    panel.Constraints().SetMinWidth(80);
    panel.Constraints().SetMaxHeight(30);
    EXPECT_EQ(panel.BoundsRect(), TRect(0, 0, 80, 30));
    panel.Constraints().SetMaxWidth(60);
    EXPECT_EQ(panel.Constraints().MinWidth(), 60);
    EXPECT_EQ(panel.Width(), 60);

    panel.OnCanResize = [](TPersistent&, TSize&, bool& allowed) { allowed = false; };
    panel.SetHeight(10);
    EXPECT_EQ(panel.Height(), 30);
}

TEST_P(Layout, HooksSeeEveryControlMoveAndResize) {
    struct TRecorder : TControlHooks {
        void Moved(TControl&) override { Log += "moved "; }
        void Resized(TControl&) override { Log += "resized "; }
        void AlignRequested(TControl&) override { Log += "aligned "; }
        void ConstrainedResize(TControl&, TSizeLimits& limits) override { limits.MaxWidth = 70; }
        std::string Log;
    };
    for (TControl* control :
         std::initializer_list<TControl*>{&Add<TPanel>({0, 0, 9, 9}, &Box), &Add<TPaintBox>({0, 0, 9, 9}, &Box)}) {
        TRecorder hooks;
        SetControlHooks(&hooks);
        control->OnResize = [&](TPersistent&) { hooks.Log += "event"; };
        control->SetLeft(5);
        control->SetLeft(5);
        control->SetWidth(100);
        SetControlHooks(nullptr);
        EXPECT_EQ(hooks.Log, "aligned moved aligned resized event");
        EXPECT_EQ(control->Width(), 70);
    }
}

TEST_P(Layout, ALabelSizesItselfToItsText) {
    auto& label = Add<TLabel>({100, 0, 100, 0}, &Box);
    label.SetCaption(L"one two");
    const TRect oneLine = label.BoundsRect();
    EXPECT_EQ(oneLine.Size(), label.Canvas().TextExtent(L"one two"));

    label.SetAlignment(TAlignment::taRightJustify);
    label.SetCaption(L"one");
    EXPECT_GT(label.Left(), oneLine.left);
    EXPECT_EQ(label.BoundsRect().right, oneLine.right);

    label.SetWordWrap(true);
    label.SetWidth(oneLine.Width() + 10);
    label.SetCaption(L"one two one two");
    EXPECT_EQ(label.BoundsRect().Size(), TSize(oneLine.Width() + 10, 2 * oneLine.Height()));
    label.SetAlign(alBottom);
    EXPECT_EQ(label.BoundsRect(), TRect(0, 100 - oneLine.Height(), 200, 100));
}

TEST_P(Layout, ValuesComeFromTheParentUntilTheyAreSet) {
    auto& inner = Add<TFrame>({0, 0, 50, 50}, &Box);
    auto& follower = Add<TLabel>({}, &inner);
    auto& own = Add<TLabel>({}, &inner);
    own.Font().SetHeight(-20);
    own.SetColor(own.Color());

    Box.Font().SetHeight(-30);
    Box.SetColor(clRed);
    Box.SetShowHint(true);
    EXPECT_EQ(follower.Font().Height(), -30);
    EXPECT_EQ(follower.Color(), clRed);
    EXPECT_TRUE(follower.ShowHint() && follower.ParentFont());
    EXPECT_EQ(own.Font().Height(), -20);
    EXPECT_NE(own.Color(), clRed);

    own.SetParentFont(true);
    EXPECT_EQ(own.Font().Height(), -30);
}

} // namespace
} // namespace vexo
