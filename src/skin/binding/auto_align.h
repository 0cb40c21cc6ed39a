#pragma once

#include "ui/component.h"
#include "ui/graphics/geometry.h"
#include "ui/layout.h"

#include <vector>

namespace vexo {

class TControl;

// The Constraints of a skinned control, which may also keep its far edges inside a line of the parent; 0 is no limit.
class TRdSizeConstraints final : public TSizeConstraints {
public:
    int MaxRight = 0;
    int MaxBottom = 0;

    // Tightens the limits of a control whose top left corner is at `corner`.
    void LimitToEdges(TSizeLimits& limits, TPoint corner) const;

protected:
    void AssignTo(TPersistent& destination) const override;
};

// Keeps a control beside, below or over another one, its Source, wherever that goes and however it grows. The control
// owns it, on the main thread.
class TRdAutoAlign final : public TComponent {
public:
    // Also gives the control a TRdSizeConstraints.
    explicit TRdAutoAlign(TControl& control);

    const TPropertyTable& Properties() const override;
    // Null drops the source.
    void Assign(const TPersistent* source) override;

    TControl* Source() const { return FSource; }
    // A source that itself follows this control is refused.
    void SetSource(TControl* source);
    TAlign Align() const { return FAlign; }
    // Also resets Anchors.
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);
    // The auto-aligns of the controls that follow this one.
    std::vector<TRdAutoAlign*> Childs() const;
    TRdSizeConstraints& Constraints() const;

    // Puts the control in its place; see TFollowRule for `initial`.
    void Layout(bool initial = false);
    // For a control that is going away: its followers get its source, and it follows no more.
    void LeaveChain();

protected:
    void Notification(TComponent& removed) override;

private:
    bool WouldFollowItself(TControl* source) const;
    void FreeControlFromParent(TAlign align);

    TControl& FControl;
    TControl* FSource = nullptr;
    TRect FSourceBounds;
    TAlign FAlign = TAlign::alBottom;
    TAnchors FAnchors;
    bool FLayingOut = false;
};

// Lays out every control that follows this one.
void NotifyAutoAlignFollowers(const TControl& source);

} // namespace vexo
