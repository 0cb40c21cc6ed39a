/*
 * Checks a progress bar and several controls that show one of a set of pages, pictures or texts.
 * The bar is measured by counting the coloured pixels of a screenshot. For the other controls the
 * tests look at what happens when the chosen entry is destroyed, is changed or does not exist. A
 * small component records removals, to prove the order in which pages are destroyed.
 */
#include "skin/controls/image_note.h"
#include "skin/controls/label_note.h"
#include "skin/controls/page_note.h"
#include "skin/controls/progress_bar.h"
#include "support/skin_aids.h"
#include "ui/form_reader.h"

#include <climits>

namespace vexo {
namespace {

using ProgressBar = TSkinTest;
using Notes = TSkinTest;

TEST_F(ProgressBar, FillsItsShareRoundedUpAndAtLeastItsEnds) {
    auto& bar = Add<TRdProgressBar>({0, 0, 300, 8});
    FillPicture(bar.ImgBackground(), clBlue);
    FillPicture(bar.ImgBar(), clRed);
    const auto filled = [&](int min, int max, int position) {
        bar.SetMin(min);
        bar.SetMax(max);
        bar.SetPosition(position);
        // Red pixels divided by the height give the filled width in columns, of 300 at most.
        return TScreenshot(bar).Count(clRed) / bar.Height();
    };
    EXPECT_EQ(filled(0, 100, -5), 0);
    // A thousandth of 300 is 0.3 of a column, rounded up to 1.
    EXPECT_EQ(filled(0, 1000, 1), 1);
    EXPECT_EQ(filled(0, 100, 150), 300);
    // Half of the full int range; the distance from min to max does not fit an int, so it has to
    // be computed in a wider type.
    EXPECT_EQ(filled(INT_MIN, INT_MAX, -1), 150);
    // One percent would be 3 columns, but the two ends of 5 need 10.
    bar.ImgBarOption().SetMargins(5, 0, 5, 0);
    EXPECT_EQ(filled(0, 100, 1), 10);

    bar.SetText(L"42");
    EXPECT_EQ(bar.Position(), 42);
    FillPicture(bar.ImgBooster(), clLime);
    EXPECT_TRUE(WaitFor([&] { return TScreenshot(bar).Count(clLime) > 0; }));
}

TEST_F(Notes, APageNoteShowsOnePageAndHandsOverWhenItGoes) {
    LoadFormText(Form, LR"(
        object frm: TForm
          object note: TPageNote
            ActivePage = b
            object a: TPageTab Color = clRed ParentBackground = False end
            object b: TPageTab Color = clLime ParentBackground = False end
            object c: TPageTab Color = clBlue ParentBackground = False end
          end
        end)");
    auto& note = dynamic_cast<TPageNote&>(*Form.FindComponent(L"note"));
    const auto shown = [&] { return TScreenshot(note).Pixel(100, 100); };
    EXPECT_EQ(shown(), clLime);
    // There is no sixth page, so the call is ignored and page b is the one destroyed. The page
    // after it takes over, not the one before.
    note.SetTabIndex(5);
    Form.Destroy(*note.ActivePage());
    EXPECT_EQ(shown(), clBlue);

    // Its parent is given as the note itself, yet it ends up on the page that is shown.
    auto& stray = Add<TLabel>({0, 0, 10, 10}, &note);
    dynamic_cast<TPageTab&>(*Form.FindComponent(L"a")).Show();
    EXPECT_EQ(shown(), clRed);
    EXPECT_EQ(stray.Parent(), note.ActivePage());

    // ActivePage is read anew for the second call, because the first one destroyed the page and
    // another took its place.
    Form.Destroy(*note.ActivePage());
    Form.Destroy(*note.ActivePage());
    EXPECT_EQ(note.TabIndex(), -1);
}

// The components that its owner lost, in that order.
struct TRemovals : TComponent {
    using TComponent::TComponent;

    void Notification(TComponent& removed) override {
        TComponent::Notification(removed);
        // Kept as an address to compare. The component is being destroyed, so it must not be used
        // through this pointer later.
        Removed.push_back(&removed);
    }

    std::vector<TComponent*> Removed;
};

TEST_F(Notes, APageNoteTakesItsPagesWithItTheLastFirst) {
    auto& note = Add<TPageNote>({0, 0, 100, 100});
    std::vector<TComponent*> pages;
    for (int page = 0; page < 3; ++page)
        pages.push_back(&Add<TPageTab>({}, &note));
    const auto& removals = Form.Create<TRemovals>();
    Form.Destroy(note);
    // The pages go in reverse order of creation, and the note itself comes after them.
    EXPECT_EQ(removals.Removed, (std::vector<TComponent*>{pages[2], pages[1], pages[0], &note}));
}

TEST_F(Notes, TheTwoImageNotesTreatAMissingItemDifferently) {
    auto& plain = Add<TImageNote>({0, 0, 16, 16});
    auto& skinned = Add<TRdImageNote>({20, 0, 36, 16});
    FillPicture(plain.Items().Add().Picture, clRed);
    FillPicture(plain.Items().Add().Picture, clLime);
    // The items are copied: the new colours given to the skinned control below leave the plain one
    // lime.
    skinned.Items().Assign(&plain.Items());
    plain.SetImageIndex(1);
    skinned.SetImageIndex(1);

    int changes = 0;
    skinned.OnItemChanged = [&](TPersistent&) { ++changes; };
    FillPicture(skinned.Items()[1].Picture, clBlue);
    FillPicture(skinned.Items()[0].Picture, clYellow);
    // A change to item 0 is reported too, although item 1 is the one shown.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(TScreenshot(skinned).Pixel(1, 1), clBlue);

    plain.SetImageIndex(7);
    skinned.SetImageIndex(7);
    // With no item 7 the plain control keeps its last picture, while the skinned one draws
    // nothing.
    EXPECT_EQ(TScreenshot(plain).Pixel(1, 1), clLime);
    EXPECT_EQ(TScreenshot(skinned).Pixel(1, 1), clWhite);
}

TEST_F(Notes, ALabelNoteChoosesByName) {
    auto& note = Add<TLabelNote>({0, 0, 50, 20});
    note.Items().Add();
    note.Items().Add().Name = L"second";
    note.SetNameIndex(L"second");
    note.SetNameIndex(L"unknown");
    // An unknown name leaves the choice alone. The second item still has its default text,
    // numbered from 0.
    EXPECT_EQ(note.Caption(), L"Text_1");
}

} // namespace
} // namespace vexo
