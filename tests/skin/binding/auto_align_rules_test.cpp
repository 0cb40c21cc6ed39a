/*
 * Checks FollowBounds as a calculation on plain rectangles, with no control or window involved.
 * One fixed follower and one fixed source go through a table of alignments, anchors and new source
 * positions. The expected rectangle follows either from how far the source's edges moved or from
 * where they are now.
 */
#include "skin/binding/auto_align_rules.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using enum TAlign;
using enum TAnchorKind;

TEST(AutoAlignRules, PlacesTheFollower) {
    constexpr TRect kFollower = TRect::FromBounds(110, 120, 30, 10);
    constexpr TRect kMargins(1, 2, 3, 4);
    constexpr TRect kSource = TRect::FromBounds(100, 100, 80, 40);
    // 5 right, 7 down, 20 wider and 10 higher.
    constexpr TRect kMoved = TRect::FromBounds(105, 107, 100, 50);
    constexpr TAnchors kAll{akLeft, akTop, akRight, akBottom};

    // The first row shifts the left edge with the source, 110 + 5 = 115, and puts the top at the
    // new bottom plus the top margin, 107 + 50 + 2 = 159.
    const struct {
        TAlign Align;
        TAnchors Anchors;
        // When true, the anchored edge snaps to the source instead of shifting with it: akRight
        // gives 105 + 100 - 30 = 175, where false gives 110 + 25 = 135. The alCustom row shifts
        // all the same.
        bool Initial;
        // When this equals kSource, alClient fits the follower inside the margins: akRight gives
        // 180 - 3 - 30 = 147.
        TRect Source;
        TRect Expected;
    } cases[] = {
        {alBottom, {akLeft}, false, kMoved, TRect::FromBounds(115, 159, 30, 10)},
        {alBottom, {akLeft}, true, kMoved, TRect::FromBounds(105, 159, 30, 10)},
        {alBottom, {akLeft, akRight}, false, kMoved, TRect::FromBounds(115, 159, 50, 10)},
        {alTop, {akRight}, false, kMoved, TRect::FromBounds(135, 93, 30, 10)},
        {alTop, {akRight}, true, kMoved, TRect::FromBounds(175, 93, 30, 10)},
        {alLeft, {akTop, akBottom}, false, kMoved, TRect::FromBounds(72, 127, 30, 20)},
        {alRight, {}, false, kMoved, TRect::FromBounds(206, 120, 30, 10)},
        {alClient, kAll, true, kMoved, TRect::FromBounds(106, 109, 96, 44)},
        {alClient, kAll, false, kMoved, TRect::FromBounds(115, 127, 50, 20)},
        {alClient, kAll, false, kSource, TRect::FromBounds(101, 102, 76, 34)},
        {alClient, {akRight, akBottom}, false, kSource, TRect::FromBounds(147, 126, 30, 10)},
        {alCustom, {akLeft, akBottom}, true, kMoved, TRect::FromBounds(115, 137, 30, 10)},
        {alNone, kAll, false, kMoved, kFollower},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FollowBounds({row.Align, row.Anchors, kMargins, row.Initial}, kFollower, kSource, row.Source),
                  row.Expected)
            << "case " << &row - cases;
    }
}

} // namespace
} // namespace vexo
