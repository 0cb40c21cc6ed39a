/*
 * Passes a change in one window on to the see-through windows that show it. ReportChange marks the
 * window's own content stale, then a TSpread carries the area in screen coordinates to children
 * and to windows above, each of which passes it on to its own children. On a layer surface the
 * form's image is marked as well, and the form is the window that gets invalidated. The stale
 * marks are set before a paint is asked for, since the compositor reads them during that paint.
 */
#include "skin/binding/invalidation.h"

#include "base/main_thread.h"
#include "skin/binding/compositor.h"
#include "skin/binding/layer_surface.h"
#include "ui/win_control.h"

#include <vector>

namespace vexo {
namespace {

bool IsPainting(const TControl& control) {
    return control.ControlState().ContainsAny({TControlStateFlag::csPaintCopy, TControlStateFlag::csCustomPaint});
}

// Carries one change, in screen coordinates, to the see-through windows that show it.
class TSpread {
public:
    TSpread(const TRect& area, bool atOnce) : FArea(area), FAtOnce(atOnce) {}

    void ToChildren(const TWinControl& parent) const;
    void ToWindowsAbove(const TWinControl& window) const;

private:
    void To(TControl& control) const;

    TRect FArea;
    bool FAtOnce;
};

// Both walk a copy of the list, since a window that paints at once may run any handler.
void TSpread::ToChildren(const TWinControl& parent) const {
    for (TControl* child : std::vector(parent.Controls()))
        To(*child);
}

void TSpread::ToWindowsAbove(const TWinControl& window) const {
    // Later siblings lie higher. Each level is walked from the top down to the window, or to the
    // ancestor that holds it, since those below cannot show the change.
    for (const TWinControl* below = &window; below->Parent(); below = below->Parent()) {
        const std::vector<TControl*> siblings = below->Parent()->Controls();
        for (auto above = siblings.rbegin(); above != siblings.rend() && *above != below; ++above)
            To(**above);
    }
}

void TSpread::To(TControl& control) const {
    if (!IsSeeThrough(control) || !control.WindowHost()->Showing())
        return;
    TWinControl& window = *control.WindowHost();
    const TPoint origin = window.ClientOrigin();
    const TRect met = FArea.Moved(-origin).Intersection(TRect(window.BoundsRect().Size()));
    if (met.IsEmpty())
        return;

    TRdSkinClass& skin = *FindCompositedSkin(window);
    const int reach = BlurReach(skin.Draw().DrawBkgBlur());
    // The blur spreads the change: with a radius of 4 the reach is 6, so a change from 10 to 20
    // makes 4 to 26 stale.
    const TRect stale = met.Inflated(reach, reach);
    skin.Compositor().BackgroundValid = false;
    skin.Compositor().DirtyRect = skin.Compositor().DirtyRect.Union(stale);
    if (!LayerSurfaceOf(window))
        InvalidateRect(window.WindowHandle(), &stale, !window.IsOpaque());
    // A window in the middle of its own paint is not updated again from within; its mark and its
    // invalidated area remain for the next paint.
    if (FAtOnce && !IsPainting(window))
        window.Update();
    // The children see the change through this window, blurred by it, so they get the widened
    // area. The recursion ends where nothing see-through is met.
    TSpread(stale.Moved(origin), FAtOnce).ToChildren(window);
}

// In client coordinates, with the border, which the windows above may show too.
TRect WholeWindow(const TWinControl& control) {
    // With a border of 2 the result starts at -2, -2.
    TRect bounds;
    GetWindowRect(control.WindowHandle(), &bounds);
    return bounds.Moved(-control.ClientOrigin());
}

// The part of the window that a change of its content there affects, once that is blurred and scaled.
TRect AffectedArea(TWinControl& control, const RECT* area) {
    if (!area)
        return WholeWindow(control);
    const TRdSkinClass* skin = FindCompositedSkin(control);
    if (!skin)
        return *area;
    const int reach = BlurReach(skin->Draw().DrawBlur());
    const TRect blurred = TRect(*area).Inflated(reach, reach);
    // The result covers the place in the unscaled image as well as the one on the screen. At 200
    // per cent without blur, 10 to 20 widens to 9 to 21, scales to 18 to 42, and gives 10 to 42 in
    // all.
    if (skin->Draw().DrawScale() == TRdSkinClassDraw::kUnscaled)
        return blurred;
    // Smoothing mixes in the next pixel.
    return blurred.Union(Scaled(blurred.Inflated(1, 1), skin->Draw().DrawScale()));
}

void MarkContentStale(TWinControl& control, const TRect& area) {
    if (TRdSkinClass* skin = FindCompositedSkin(control)) {
        skin->Compositor().BackBufferValid = false;
        skin->Compositor().DirtyRect = skin->Compositor().DirtyRect.Union(area);
    }
}

void ReportChange(TWinControl& control, const TRect& area, TSkinSpread spread) {
    if (area.IsEmpty())
        return;
    MarkContentStale(control, area);

    const TRect onScreen = area.Moved(control.ClientOrigin());
    const TSpread change(onScreen, spread == TSkinSpread::AllAtOnce && !IsPainting(control));
    if (spread != TSkinSpread::Siblings)
        change.ToChildren(control);
    if (spread != TSkinSpread::Children)
        change.ToWindowsAbove(control);

    // The form's image contains this control, so it goes stale whatever the spread, in the form's
    // own client coordinates.
    if (TLayerSurface* layer = LayerSurfaceOf(control)) {
        TWinControl& form = layer->LayerWindow();
        const TRect onLayer = onScreen.Moved(-form.ClientOrigin());
        MarkContentStale(form, onLayer);
        InvalidateRect(form.WindowHandle(), &onLayer, FALSE);
    }
}

// Controls belong to the main thread. For null, the first SkinInvalidateRect leaves the call to
// Windows and the second does nothing.
TWinControl* ControlToKeepUp(HWND window) {
    TWinControl* control = TMainThread::IsCurrent() ? FindControl(window) : nullptr;
    return control && !control->IsDestroying() ? control : nullptr;
}

} // namespace

bool SkinInvalidateRect(HWND window, const RECT* area, bool erase) {
    TWinControl* control = ControlToKeepUp(window);
    if (!control)
        return InvalidateRect(window, area, erase);

    const TRect affected = AffectedArea(*control, area);
    // A null area is handed on as null, because the affected area then includes the border. A
    // failed call reports nothing to other windows.
    if (!LayerSurfaceOf(*control) && !InvalidateRect(window, area ? &affected : nullptr, erase))
        return false;
    ReportChange(*control, affected, TSkinSpread::All);
    return true;
}

void SkinInvalidateRect(HWND window, const RECT* area, TSkinSpread spread) {
    if (TWinControl* control = ControlToKeepUp(window))
        ReportChange(*control, AffectedArea(*control, area), spread);
}

} // namespace vexo
