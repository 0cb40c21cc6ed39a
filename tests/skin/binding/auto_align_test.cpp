/*
 * Exercises controls that keep their place below a source control while it moves, grows or is
 * destroyed. The first test loads the link from form text and writes it back, the others set
 * things up in code on the fixture's Form. A change is made to the source and the follower is read
 * straight afterwards, so the following has to be finished when the setter returns.
 */
#include "skin/binding/auto_align.h"

#include "skin/controls/rd_image.h"
#include "skin/controls/rd_panel.h"
#include "support/skin_aids.h"
#include "ui/class_registry.h"
#include "ui/controls/label.h"
#include "ui/form_reader.h"
#include "ui/form_writer.h"

namespace vexo {
namespace {

using AutoAlign = TSkinTest;
using enum TAnchorKind;

TEST_F(AutoAlign, StaysBelowAPlainLabelThatWrapsAndMoves) {
    RegisterStandardClasses();
    TForm form(nullptr);
    // Below names Title before Title has been read, so the link can only be made once the later
    // object exists.
    LoadFormText(form, LR"(
        object Page: TForm
          object Below: TRdPanel
            Left = 33
            AlignWithMargins = True
            Margins.Top = 7
            AutoAlign.Source = Title
          end
          object Title: TLabel
            Left = 10
            Top = 20
            Width = 90
            WordWrap = True
            Caption = 'Short'
          end
        end)");
    form.Show();
    auto& title = dynamic_cast<TLabel&>(*form.FindComponent(L"Title"));
    auto& below = dynamic_cast<TRdPanel&>(*form.FindComponent(L"Below"));
    // Only the top comes from the label, its bottom plus Margins.Top. The left edge keeps the
    // loaded 33.
    EXPECT_EQ(below.BoundsRect().TopLeft(), TPoint(33, title.BoundsRect().bottom + 7));

    const int oneLine = title.Height();
    title.SetCaption(L"A title so long that it takes several lines");
    ASSERT_GT(title.Height(), oneLine);
    EXPECT_EQ(below.BoundsRect().TopLeft(), TPoint(33, title.BoundsRect().bottom + 7));

    // The follower shifts by the source's own move, so its left edge becomes 33 + 5 = 38 and is
    // not aligned with the label's.
    title.SetBoundsRect(title.BoundsRect().Moved(5, 11));
    EXPECT_EQ(below.BoundsRect().TopLeft(), TPoint(38, title.BoundsRect().bottom + 7));

    // A top set by hand does not last while there is a source: the follower goes back below the
    // label.
    below.SetTop(0);
    EXPECT_EQ(below.Top(), title.BoundsRect().bottom + 7);

    const std::wstring text = WriteFormText(form);
    EXPECT_NE(text.find(L"AutoAlign.Source = Title"), std::wstring::npos);
    // The anchors were left alone, so the form text must not mention them.
    EXPECT_EQ(text.find(L"AutoAlign.Anchors"), std::wstring::npos);
}

TEST_F(AutoAlign, StretchesWithAWindowAndLeavesItsParentsAlignment) {
    auto& source = Add<TPanel>({10, 10, 110, 40});
    auto& follower = Add<TRdImage>({20, 0, 70, 10});
    follower.SetAnchors({akLeft, akBottom});
    follower.AutoAlign().SetAnchors({akLeft, akRight});
    follower.AutoAlign().SetSource(&source);
    // These are the anchors towards the parent, not those of AutoAlign. akBottom has given way to
    // akTop, since an anchor to the parent's bottom would also move the follower whenever the
    // parent's height changes.
    EXPECT_EQ(follower.Anchors(), (TAnchors{akLeft, akTop}));

    source.SetWidth(120);
    // The source grew from 100 to 120, so the right edge goes from 70 to 90. The top is the
    // source's bottom, 40, without a gap.
    EXPECT_EQ(follower.BoundsRect(), TRect(20, 40, 90, 50));
}

TEST_F(AutoAlign, ChainsRefuseCyclesAndCloseOverALostLink) {
    auto& top = Add<TPanel>({0, 0, 50, 10});
    auto& middle = Add<TRdPanel>({0, 0, 50, 20});
    auto& bottom = Add<TRdImage>({0, 0, 50, 30});
    middle.AutoAlign().SetSource(&top);
    bottom.AutoAlign().SetSource(&middle);
    // This would close a circle, as bottom already follows middle. It is refused without an
    // exception and the former source stays.
    middle.AutoAlign().SetSource(&bottom);
    EXPECT_EQ(middle.AutoAlign().Source(), &top);
    EXPECT_EQ(middle.AutoAlign().Childs(), std::vector{&bottom.AutoAlign()});

    top.SetHeight(15);
    // The change passes through two links: middle now starts at 15 and is 20 high, so bottom
    // starts at 35.
    EXPECT_EQ(bottom.Top(), 35);

    Form.Destroy(middle);
    // The follower of a destroyed link takes over that link's source and closes the gap, from 35
    // up to 15.
    EXPECT_EQ(bottom.AutoAlign().Source(), &top);
    EXPECT_EQ(bottom.Top(), 15);

    Form.Destroy(top);
    EXPECT_EQ(bottom.AutoAlign().Source(), nullptr);
}

TEST_F(AutoAlign, ConstraintsKeepTheFarEdgesInside) {
    auto& image = Add<TRdImage>({30, 40, 50, 50});
    image.AutoAlign().Constraints().MaxRight = 100;
    image.AutoAlign().Constraints().MaxBottom = 200;
    image.Constraints().SetMaxHeight(25);
    image.SetBounds(30, 40, 500, 500);
    // MaxRight cuts the right edge from 530 to 100. MaxBottom alone would allow a bottom of 200,
    // but the ordinary height limit is tighter: 40 + 25 = 65.
    EXPECT_EQ(image.BoundsRect(), TRect(30, 40, 100, 65));
}

} // namespace
} // namespace vexo
