/*
 * Ties a control to a source control and moves it when that one changes. The tie is a free
 * notification: it tells the follower of the source's end, and the source's client list doubles as
 * its list of followers. NotifyAutoAlignFollowers goes through that list and calls Layout, which
 * compares the source's present bounds with those it last saw and leaves the arithmetic to
 * FollowBounds. Followers may have followers, so SetSource refuses loops and LeaveChain closes the
 * gap when a link drops out.
 */
#include "skin/binding/auto_align.h"

#include "base/scope.h"
#include "skin/binding/auto_align_rules.h"
#include "skin/binding/skinned_control.h"
#include "ui/control.h"
#include "ui/property.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace vexo {
namespace {

// A follower asks to hear of its source's end, so the source's list of such clients names them all.
std::vector<TRdAutoAlign*> FollowersOf(const TControl& source) {
    // Other components may be clients too, hence the cast and the test of Source. The result is a
    // separate list, so callers may change sources while they go through it.
    std::vector<TRdAutoAlign*> followers;
    for (TComponent* client : source.FreeNotificationClients()) {
        auto* follower = dynamic_cast<TRdAutoAlign*>(client);
        if (follower && follower->Source() == &source)
            followers.push_back(follower);
    }
    return followers;
}

// A length or edge of 0 means no limit. With a start of 30 and an edge of 100 there is room for
// 70: a limit of 50 stays, while 0 or 90 becomes 70. A start of 120 leaves a limit of 1.
void LimitLength(int& maxLength, int start, int maxEdge) {
    if (maxEdge <= 0)
        return;
    // Never 0, which would lift the limit.
    const int room = std::max(maxEdge - start, 1);
    maxLength = maxLength > 0 ? std::min(maxLength, room) : room;
}

// The rectangle holds four distances and not a place.
TRect MarginsOf(const TControl& control) {
    const TMargins& margins = control.Margins();
    return control.AlignWithMargins() ? TRect(margins.Left(), margins.Top(), margins.Right(), margins.Bottom())
                                      : TRect();
}

// SetAlign replaces the anchors with these defaults, so stored anchors last only if they are set
// after Align.
bool AreAnchorsStored(const TRdAutoAlign& autoAlign) {
    return autoAlign.Anchors() != DefaultFollowAnchors(autoAlign.Align());
}

} // namespace

void TRdSizeConstraints::LimitToEdges(TSizeLimits& limits, TPoint corner) const {
    LimitLength(limits.MaxWidth, corner.x, MaxRight);
    LimitLength(limits.MaxHeight, corner.y, MaxBottom);
}

void TRdSizeConstraints::AssignTo(TPersistent& destination) const {
    if (auto* other = dynamic_cast<TRdSizeConstraints*>(&destination)) {
        other->MaxRight = MaxRight;
        other->MaxBottom = MaxBottom;
    }
    TSizeConstraints::AssignTo(destination);
}

// FAnchors can be derived from FAlign here because FAlign is declared before it and already has
// its default.
TRdAutoAlign::TRdAutoAlign(TControl& control)
    : TComponent(&control), FControl(control), FAnchors(DefaultFollowAnchors(FAlign)) {
    TComponent::SetName(L"AutoAlign");
    SetSubComponent(true);
    control.ReplaceConstraints(std::make_unique<TRdSizeConstraints>());
}

const TPropertyTable& TRdAutoAlign::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TRdAutoAlign>(L"TRdAutoAlign", TComponent::Properties())
        .Add(L"Align", &TRdAutoAlign::Align, &TRdAutoAlign::SetAlign).Default(TAlign::alBottom)
        .Add(L"Anchors", &TRdAutoAlign::Anchors, &TRdAutoAlign::SetAnchors).StoredIf(AreAnchorsStored)
        .Reference(L"Source", &TRdAutoAlign::Source, &TRdAutoAlign::SetSource);
    // clang-format on
    return table;
}

void TRdAutoAlign::Assign(const TPersistent* source) {
    if (!source) {
        SetSource(nullptr);
    } else if (const auto* other = dynamic_cast<const TRdAutoAlign*>(source)) {
        // Kept in a local because `source` may be this very object, whose FSource the next line
        // clears. Without a source, SetAlign and SetAnchors cause no layout, so the control moves
        // only once everything is copied. The anchors come after Align, which resets them.
        TControl* followed = other->FSource;
        SetSource(nullptr);
        SetAlign(other->FAlign);
        SetAnchors(other->FAnchors);
        SetSource(followed);
    } else {
        TComponent::Assign(source);
    }
}

void TRdAutoAlign::SetSource(TControl* source) {
    if (source == FSource || WouldFollowItself(source))
        return;
    if (TControl* old = std::exchange(FSource, nullptr))
        RemoveFreeNotification(*old);
    if (!source)
        return;

    // Done while FSource is still null, so a Layout that this sets off does nothing.
    FreeControlFromParent(FAlign);
    FSource = source;
    // Recorded before the first Layout, which then sees a source that has not moved and keeps the
    // control's offset along it.
    FSourceBounds = source->BoundsRect();
    FreeNotification(*source);
    Layout();
}

void TRdAutoAlign::SetAlign(TAlign align) {
    if (FSource)
        FreeControlFromParent(align);
    // In the designer, choosing the same Align again puts the control back in its initial place;
    // otherwise an unchanged value causes no layout.
    const bool editing = FControl.IsDesigning() && !FControl.IsLoading();
    if (align != FAlign) {
        FAlign = align;
        FAnchors = DefaultFollowAnchors(align);
        FControl.AdjustSize();
    } else if (!editing) {
        return;
    }
    Layout(editing);
}

void TRdAutoAlign::SetAnchors(TAnchors anchors) {
    if (anchors == FAnchors)
        return;
    FAnchors = anchors;
    FControl.AdjustSize();
    Layout();
}

std::vector<TRdAutoAlign*> TRdAutoAlign::Childs() const {
    return FollowersOf(FControl);
}

TRdSizeConstraints& TRdAutoAlign::Constraints() const {
    // Relies on the constructor having put a TRdSizeConstraints there; replacing it with another
    // type would break this cast.
    return static_cast<TRdSizeConstraints&>(FControl.Constraints());
}

void TRdAutoAlign::Layout(bool initial) {
    if (!FSource || FLayingOut || FControl.IsDestroying())
        return;
    // The new bounds are remembered at once, so each movement counts only once: a source whose
    // left goes from 10 to 30 shifts the follower by 20, and the next call starts from 30.
    const TRect oldSource = std::exchange(FSourceBounds, FSource->BoundsRect());
    const TFollowRule rule{FAlign, FAnchors, MarginsOf(FControl), initial};
    // Stops a nested call, should the change of bounds below lead back here.
    const TScopedValue layingOut(FLayingOut, true);
    FControl.SetBoundsRect(FollowBounds(rule, FControl.BoundsRect(), oldSource, FSourceBounds));
}

void TRdAutoAlign::LeaveChain() {
    // Read before SetSource clears it. If B follows A and C follows B, then C follows A once B has
    // left; a source that is itself being destroyed is not passed on.
    TControl* source = FSource && !FSource->IsDestroying() ? FSource : nullptr;
    SetSource(nullptr);
    for (TRdAutoAlign* follower : Childs())
        follower->SetSource(follower->IsDestroying() ? nullptr : source);
}

void TRdAutoAlign::Notification(TComponent& removed) {
    if (&removed == FSource)
        FSource = nullptr;
    TComponent::Notification(removed);
}

bool TRdAutoAlign::WouldFollowItself(TControl* source) const {
    // Walks from source to source until it meets this control or the end of the chain. If B
    // follows A, giving A the source B goes from B to A and is refused, as is a control's own
    // self. The walk ends because SetSource lets no loop arise.
    while (source && source != &FControl) {
        const TRdAutoAlign* link = FindAutoAlign(*source);
        source = link ? link->FSource : nullptr;
    }
    return source != nullptr;
}

// The parent must not pull the control one way while the source pulls it another.
void TRdAutoAlign::FreeControlFromParent(TAlign align) {
    using enum TAlign;
    using enum TAnchorKind;
    if (align == alNone)
        return;
    FControl.SetAlign(alNone);
    const TAnchors anchors = FControl.Anchors();
    // Only the anchor along the axis on which the source places the control is fixed, so {akLeft,
    // akBottom} becomes {akLeft, akTop} and a right anchor stays.
    if (align == alTop || align == alBottom)
        FControl.SetAnchors((anchors - TAnchors{akBottom}) | TAnchors{akTop});
    else if (align == alLeft || align == alRight)
        FControl.SetAnchors((anchors - TAnchors{akRight}) | TAnchors{akLeft});
    else
        FControl.SetAnchors({akLeft, akTop});
}

void NotifyAutoAlignFollowers(const TControl& source) {
    for (TRdAutoAlign* follower : FollowersOf(source))
        follower->Layout();
}

} // namespace vexo
