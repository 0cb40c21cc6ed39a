#pragma once

// Where a control goes that follows another one.

#include "ui/graphics/geometry.h"
#include "ui/layout.h"

namespace vexo {

struct TFollowRule {
    // The side of the source that the follower keeps to; alClient is over it, and alCustom only moves along with it.
    TAlign Align = TAlign::alBottom;
    // The edges that go with the same edges of the source.
    TAnchors Anchors;
    // The follower's four margins.
    TRect Margins;
    // Lines the anchored edges up with the source's instead of keeping their distance.
    bool Initial = false;
};

TAnchors DefaultFollowAnchors(TAlign align);

// The follower's new bounds, now that the source has gone from `oldSource` to `source`.
TRect FollowBounds(const TFollowRule& rule, const TRect& follower, const TRect& oldSource, const TRect& source);

} // namespace vexo
