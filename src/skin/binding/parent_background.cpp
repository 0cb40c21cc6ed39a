/*
 * Paints controls into foreign DCs by shifting the origin, clipping, and sending them WM_PAINT
 * with the DC. PaintParentBackground builds what lies behind a control from the bottom up: the
 * parent's background, the parent's own painting, then the siblings below. PaintWindowedControlTo
 * does the same for one window with border, content and windowed children, and PaintChildren ties
 * the two together by calling it for windows. Every step relies on saved DC states, so that one
 * control's origin and clipping do not reach the next.
 */
#include "skin/binding/parent_background.h"

#include "imaging/drawing/named_colors.h"
#include "imaging/pixel.h"
#include "skin/binding/compositor.h"
#include "ui/graphics/device_context.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace vexo {
namespace {

using TControls = std::span<TControl* const>;

// The bounds of the window's region, in window coordinates; nothing when it has none.
std::optional<TRect> RegionBox(const TWinControl& control) {
    TRect box;
    return GetWindowRgnBox(control.WindowHandle(), &box) == ERROR ? std::nullopt : std::optional(box);
}

// Where the client area begins in the window.
TPoint BorderOffset(const TWinControl& control) {
    TRect window;
    if (!control.HandleAllocated() || !GetWindowRect(control.WindowHandle(), &window))
        return {control.BorderWidth(), control.BorderWidth()};
    return control.ClientOrigin() - window.TopLeft();
}

bool IsShown(TControl& control) {
    return control.IsDrawn() && (!control.IsWindowed() || control.WindowHost()->HandleAllocated());
}

// A see-through window or one with a region may let lower controls show, so neither counts as
// hiding them, even if it says it is opaque.
bool Hides(TControl& control, const TRect& area) {
    return control.IsOpaque() && control.BoundsRect().Intersection(area) == area && IsShown(control) &&
           !IsSeeThrough(control) && !(control.IsWindowed() && RegionBox(*control.WindowHost()));
}

void PaintChild(TControl& child, HDC dc) {
    if (child.IsWindowed())
        return PaintWindowedControlTo(*child.WindowHost(), dc, child.BoundsRect().TopLeft());
    const TScopedMember copying(child.ControlState(), TControlStateFlag::csPaintCopy);
    const TSavedDC saved(dc);
    // The bounds are in the parent's coordinates, so the clipping has to come before the origin
    // moves.
    ClipTo(dc, child.BoundsRect());
    MoveWindowOrg(dc, child.Left(), child.Top());
    child.Perform(WM_PAINT, ToWParam(dc));
}

// From the bottom up, leaving out what the DC does not show and what a later one hides.
void PaintChildren(TControls children, HDC dc, const TComponent* leaveOut = nullptr) {
    const std::optional<TRect> clip = ClipBox(dc);
    for (auto next = children.begin(); next != children.end();) {
        TControl& child = **next++;
        const TRect shown = clip ? child.BoundsRect().Intersection(*clip) : child.BoundsRect();
        if (&child == leaveOut || shown.IsEmpty() || !IsShown(child))
            continue;
        // `next` already points past the child, at those above it. Each of them is tested alone,
        // so a child covered by two halves is still painted, which costs time but gives the right
        // picture.
        if (std::none_of(next, children.end(), [&](TControl* above) { return Hides(*above, shown); }))
            PaintChild(child, dc);
    }
}

void PaintBorder(TWinControl& control, HDC dc, const TRect& client) {
    const TRect window(control.BoundsRect().Size());
    if (client == window)
        return;
    const TSavedDC saved(dc);
    // Keeps the fill and the frame off the client area, which is painted separately.
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    if (ColorOpacity(control.Brush().Color()) == kOpaque)
        FillRect(dc, &window, control.Brush().Handle());
    control.Perform(WM_PRINT, ToWParam(dc), PRF_NONCLIENT);
}

} // namespace

void PaintParentBackground(TControl& control, HDC dc, TPoint offset) {
    TWinControl* parent = control.Parent();
    if (!parent || !dc)
        return;
    const TScopedMember copying(parent->ControlState(), TControlStateFlag::csPaintCopy);
    const TSavedDC saved(dc);
    const TPoint border = control.IsWindowed() ? BorderOffset(*control.WindowHost()) : TPoint();
    // For a control at 50, 40 with a border of 2, the parent's point 52, 42 lands on the DC's
    // origin. An offset of -2, -2 makes that 50, 40, as a DC of the whole window needs.
    const TPoint origin = control.BoundsRect().TopLeft() + border + offset;
    MoveWindowOrg(dc, -origin.x, -origin.y);
    ClipTo(dc, control.BoundsRect());

    {
        const TSavedDC savedForParent(dc);
        // A see-through parent has no ground of its own, so its background is built first in the
        // same way, up to the first ancestor that can erase. The saved state undoes the parent's
        // shifts before the siblings are painted.
        if (IsSeeThrough(*parent))
            PaintParentBackground(*parent, dc);
        else
            parent->EraseInto(dc);
        parent->PaintWindow(dc);
    }
    // A part of another control does not show that control, which would paint the part in its turn.
    const std::vector<TControl*> below(parent->Controls().begin(), std::ranges::find(parent->Controls(), &control));
    PaintChildren(below, dc, control.IsSubComponent() ? control.Owner() : nullptr);
}

void PaintParentBackground(TControl& control, TCanvas& canvas, TPoint offset) {
    PaintParentBackground(control, canvas.Handle(), offset);
}

void PaintWindowedControlTo(TWinControl& control, HDC dc, TPoint corner) {
    if (!control.HandleAllocated())
        return;
    // The box of a region stands in for its exact shape; a window without a region is taken whole.
    const TRect shape = RegionBox(control).value_or(TRect(control.BoundsRect().Size()));
    if (shape.IsEmpty())
        return;
    const TScopedMember copying(control.ControlState(), TControlStateFlag::csPaintCopy);
    const TSavedDC saved(dc);
    MoveWindowOrg(dc, corner.x, corner.y);
    ClipTo(dc, shape);

    // The window's own, since that of a scaled control is its unscaled one.
    TRect client;
    GetClientRect(control.WindowHandle(), &client);
    const TPoint border = BorderOffset(control);
    // The border is painted in window coordinates, so this must precede the move to the client
    // origin.
    PaintBorder(control, dc, client.Moved(border));
    MoveWindowOrg(dc, border.x, border.y);
    ClipTo(dc, client);

    // A composited window brings its background itself or expects it in the DC already, where the
    // caller has painted it. Erasing here would cover that.
    if (!FindCompositedSkin(control))
        control.EraseInto(dc);
    control.Perform(WM_PAINT, ToWParam(dc));
    // Starts at the first windowed child; those before it are left to the control's own WM_PAINT.
    // The list is a copy, as painting can run handlers that change the original.
    const std::vector<TControl*> windows(std::ranges::find_if(control.Controls(), &TControl::IsWindowed),
                                         control.Controls().end());
    PaintChildren(windows, dc);
}

} // namespace vexo
