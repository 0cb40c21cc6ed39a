#include "skin/binding/skin_hooks.h"

#include "imaging/rd_graphic.h"
#include "skin/binding/auto_align.h"
#include "skin/binding/compositor.h"
#include "skin/binding/invalidation.h"
#include "skin/binding/skinned_control.h"
#include "ui/form.h"

namespace vexo {
namespace {

int ScaleOf(const TControl* control) {
    const TRdSkinClass* skin = control ? FindSkinClass(*control) : nullptr;
    return skin ? skin->Draw().DrawScale() : TRdSkinClassDraw::kUnscaled;
}

// A TSkinnedWindow reports its own changes.
bool IsPlainWindow(TWinControl& control) {
    return control.HandleAllocated() && !FindCompositedSkin(control);
}

void MarkGlassControls(const TForm& form, const TWinControl& container, TPoint origin) {
    for (TControl* control : container.Controls()) {
        const TRect area = control->BoundsRect().Moved(origin);
        control->ControlState().Set(TControlStateFlag::csGlassPaint, form.ReachesGlass(area));
        if (const auto* inner = dynamic_cast<const TWinControl*>(control))
            MarkGlassControls(form, *inner, area.TopLeft() + TPoint(inner->BorderWidth(), inner->BorderWidth()));
    }
}

} // namespace

TPoint TSkinHooks::ClientOrigin(const TControl& control) {
    return control.Parent()->ClientOrigin() + Scaled(control.BoundsRect().TopLeft(), ScaleOf(control.Parent()));
}

TPoint TSkinHooks::ClientToScreen(const TControl& control, TPoint point) {
    return control.ClientOrigin() + Scaled(Scaled(point, ScaleOf(&control)), ScaleOf(control.Parent()));
}

TPoint TSkinHooks::ScreenToClient(const TControl& control, TPoint point) {
    return Unscaled(Unscaled(point - control.ClientOrigin(), ScaleOf(&control)), ScaleOf(control.Parent()));
}

void TSkinHooks::ConstrainedResize(TControl& control, TSizeLimits& limits) {
    if (const auto* constraints = dynamic_cast<const TRdSizeConstraints*>(&control.Constraints()))
        constraints->LimitToEdges(limits, control.BoundsRect().TopLeft());
}

void TSkinHooks::Moved(TControl& control) {
    NotifyAutoAlignFollowers(control);
}

void TSkinHooks::Resized(TControl& control) {
    NotifyAutoAlignFollowers(control);
}

void TSkinHooks::AlignRequested(TControl& control) {
    // A top-level window takes its content along, and a change of its size is seen in WindowPosChanging.
    auto* window = dynamic_cast<TWinControl*>(&control);
    if (window && window->Parent() && IsPlainWindow(*window))
        SkinInvalidateRect(window->WindowHandle(), nullptr, TSkinSpread::All);

    NotifyAutoAlignFollowers(control);
    if (TRdAutoAlign* autoAlign = FindAutoAlign(control))
        autoAlign->Layout();
}

void TSkinHooks::WindowPosChanging(TWinControl& control, const WINDOWPOS& position) {
    if (!IsPlainWindow(control))
        return;
    const HWND window = control.WindowHandle();
    if (control.Parent() && (position.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)))
        SkinInvalidateRect(window, nullptr, TSkinSpread::All);
    else if (control.Parent() && ChangesPlace(position))
        SkinInvalidateRect(window, nullptr, TSkinSpread::Siblings);

    if (!(position.flags & SWP_NOSIZE) && (position.cx > control.Width() || position.cy > control.Height()))
        SkinInvalidateRect(window, nullptr, TSkinSpread::Children);
}

TRect TSkinHooks::InvalidationArea(const TControl& control) {
    const TRdSkinClass* skin = FindSkinClass(control);
    const int reach = skin ? BlurReach(skin->Draw().DrawBlur()) : 0;
    return TControlHooks::InvalidationArea(control).Inflated(reach, reach);
}

void TSkinHooks::InvalidateWindow(HWND window, const RECT* area, bool erase) {
    SkinInvalidateRect(window, area, erase);
}

void TSkinHooks::UpdateGlassFrameControls(TForm& form) {
    if (!form.IsDesigning())
        MarkGlassControls(form, form, {});
}

bool TSkinHooks::NeedsOpaquePaintOnGlass(const TGraphic& graphic) {
    return !dynamic_cast<const TRdGraphic*>(&graphic);
}

} // namespace vexo
