/*
 * Computes where a follower belongs from its own rectangle, its source's old and new rectangles,
 * and the align, anchors and margins of the rule. FollowBounds splits the rectangles into a
 * horizontal and a vertical axis, lets a TAxis method solve each, and joins the two spans again.
 * It changes no control and keeps no state, so the caller must supply the source's old bounds.
 */
#include "skin/binding/auto_align_rules.h"

namespace vexo {
namespace {

using enum TAlign;
using enum TAnchorKind;

// The two edges of a rectangle along one axis.
struct TSpan {
    int Near;
    int Far;

    int Length() const { return Far - Near; }
    TSpan StartingAt(int edge) const { return {edge, edge + Length()}; }
    TSpan EndingAt(int edge) const { return {edge - Length(), edge}; }
};

// The rules are the same across and down, so each is written for one axis.
struct TAxis {
    TSpan Follower;
    TSpan OldSource;
    TSpan Source;
    // Two distances and not a span: Near is the left or top margin, Far the right or bottom one.
    TSpan Margin;
    bool NearAnchored;
    bool FarAnchored;

    // The margin facing the source separates the two. A follower 20 long with a far margin of 5
    // before a source that starts at 100 gets 75 to 95.
    TSpan Before() const { return Follower.EndingAt(Source.Near - Margin.Far); }
    TSpan After() const { return Follower.StartingAt(Source.Far + Margin.Near); }
    TSpan Along(bool initial) const;
    TSpan Over(bool initial) const;

    int FollowedNear() const { return Follower.Near + Source.Near - OldSource.Near; }
    int FollowedFar() const { return Follower.Far + Source.Far - OldSource.Far; }
    int GrownLength() const { return Follower.Length() + Source.Length() - OldSource.Length(); }
};

// Let the source go from 0..100 to 20..150 and the follower be at 10..30. The near anchor alone
// gives 30..50, both give 30..80 as the source has grown by 30, and the far anchor alone gives
// 60..80. With neither it stays. Margins do not count here.
TSpan TAxis::Along(bool initial) const {
    if (NearAnchored) {
        const int start = initial ? Source.Near : FollowedNear();
        return {start, start + (FarAnchored ? GrownLength() : Follower.Length())};
    }
    return FarAnchored ? Follower.EndingAt(initial ? Source.Far : FollowedFar()) : Follower;
}

// An edge of the source that has not moved pulls the follower's edge back to its margin.
TSpan TAxis::Over(bool initial) const {
    const TSpan inner{Source.Near + Margin.Near, Source.Far - Margin.Far};
    TSpan span = Follower;
    if (NearAnchored)
        span = span.StartingAt(initial || Source.Near == OldSource.Near ? inner.Near : FollowedNear());
    if (!FarAnchored)
        return span;
    // With margins of 5, a source at 0..100 gives a length of 90. Without the near anchor the
    // follower keeps its start and takes only this length.
    if (initial)
        return {span.Near, span.Near + inner.Length()};

    // If the source grows from 0..100 to 0..140 and the follower is at 5..95, its near edge stays
    // at 5 and its length grows from 90 to 130, so it ends at 135.
    const bool farMoved = Source.Far != OldSource.Far;
    if (NearAnchored)
        return {span.Near, farMoved ? span.Near + GrownLength() : inner.Far};
    return span.EndingAt(farMoved ? FollowedFar() : inner.Far);
}

TSpan Across(const TRect& rect) {
    return {rect.left, rect.right};
}

TSpan Down(const TRect& rect) {
    return {rect.top, rect.bottom};
}

TRect RectOf(TSpan across, TSpan down) {
    return {across.Near, down.Near, across.Far, down.Far};
}

} // namespace

TAnchors DefaultFollowAnchors(TAlign align) {
    // Top and left alignment anchor the edge that touches the source. For bottom and right
    // alignment that edge is the top or left one, which the default pair already holds.
    switch (align) {
    case alTop: return {akLeft, akBottom};
    case alLeft: return {akTop, akRight};
    case alClient: return {akLeft, akTop, akRight, akBottom};
    default: return {akLeft, akTop};
    }
}

TRect FollowBounds(const TFollowRule& rule, const TRect& follower, const TRect& oldSource, const TRect& source) {
    const auto axis = [&](TSpan (*span)(const TRect&), TAnchorKind nearEdge, TAnchorKind farEdge) {
        return TAxis{.Follower = span(follower),
                     .OldSource = span(oldSource),
                     .Source = span(source),
                     .Margin = span(rule.Margins),
                     .NearAnchored = rule.Anchors.Contains(nearEdge),
                     .FarAnchored = rule.Anchors.Contains(farEdge)};
    };
    const TAxis x = axis(Across, akLeft, akRight);
    const TAxis y = axis(Down, akTop, akBottom);

    // Beside the source, the touching axis ignores the anchors, which matter only along the other
    // one. alCustom passes false even for an initial layout, so the control keeps its offset from
    // the source instead of lining up with its edge.
    switch (rule.Align) {
    case alTop: return RectOf(x.Along(rule.Initial), y.Before());
    case alBottom: return RectOf(x.Along(rule.Initial), y.After());
    case alLeft: return RectOf(x.Before(), y.Along(rule.Initial));
    case alRight: return RectOf(x.After(), y.Along(rule.Initial));
    case alClient: return RectOf(x.Over(rule.Initial), y.Over(rule.Initial));
    case alCustom: return RectOf(x.Along(false), y.Along(false));
    case alNone: break;
    }
    return follower;
}

} // namespace vexo
