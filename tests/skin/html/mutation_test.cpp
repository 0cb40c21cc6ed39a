/*
 * Feeds mutated markup to a label under random settings, repaints it and checks that the layout
 * still holds together. Each round draws new settings first and the markup afterwards, all from
 * one mutator.
 */
#include "base/encoding.h"
#include "skin/html/html_label.h"
#include "skin/html/markup_layout.h"
#include "support/base_mutator.h"
#include "support/skin_aids.h"

#include <algorithm>
#include <iterator>

namespace vexo {
namespace {

constexpr int kRounds = 300;

class MarkupMutation : public TSkinTest {
protected:
    // Gives the first anchor a link item, so that bound and unbound anchors both occur.
    MarkupMutation() { Label.LinkItems().Add(); }

    void ShuffleSettings() {
        // With the caption empty, the setters below have no old markup to lay out again.
        Label.SetCaption(L"");
        Label.SetWordWrap(Mutator.Below(4) != 0);
        Label.SetWrapChar(Mutator.Below(2) != 0);
        Label.SetShowAccelChar(Mutator.Below(2) != 0);
        Label.SetAlignment(static_cast<TAlignment>(Mutator.Below(3)));
        Label.SetLayout(static_cast<TTextLayout>(Mutator.Below(3)));
        Label.SetEllipsisPosition(static_cast<TEllipsisPosition>(Mutator.Below(4)));
        Label.SetAutoSize(Mutator.Below(8) == 0);
        // About half the widths are below 30, too narrow for most words, and a width or height may
        // be 0.
        Label.SetBoundsRect({0, 0, Mutator.Below(2) ? Mutator.Below(400) : Mutator.Below(30), Mutator.Below(300)});
    }

    TMutator Mutator{L"markup"};
    TRdHtmLabel& Label = Add<TRdHtmLabel>({0, 0, 400, 300});
};

TEST_F(MarkupMutation, AnyMarkupIsLaidOutAndDrawnInAnyRoom) {
    for (int round = 0; round < kRounds; ++round) {
        ShuffleSettings();
        TBytes markup = Mutator.Next();
        // Joins two inputs, so that tags left open in one run on into the other.
        std::ranges::copy(Mutator.Next(), std::back_inserter(markup));
        SCOPED_TRACE(AsChars(markup));
        Label.SetCaption(FromUtf8(AsChars(markup)));
        Form.Repaint();

        const TMarkupLayout layout = Label.TextLayout();
        ASSERT_TRUE(std::ranges::is_sorted(layout.Lines, {}, [](const TMarkupLine& line) { return line.Rect.top; }));
        // Asked even when the markup has no anchor, since both calls have to cope with that. A hit
        // must point to an existing anchor.
        if (const auto hit = Label.GetAnchorAt(layout.AnchorRect(0).TopLeft())) {
            ASSERT_LT(hit->Index, std::ssize(layout.Content.Anchors));
        }
    }
}

} // namespace
} // namespace vexo
