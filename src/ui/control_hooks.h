#pragma once

#include "base/win32.h"
#include "ui/graphics/geometry.h"
#include "ui/layout.h"

namespace vexo {

class TControl;
class TForm;
class TGraphic;
class TWinControl;

// The steps that a library of controls may want to change for every control, its own or not. Each method here is the
// plain behaviour. All but InvalidateWindow and InvalidationArea are called on the main thread only.
class TControlHooks {
public:
    virtual ~TControlHooks() = default;

    // The client origin of a window-less control, which has a parent.
    virtual TPoint ClientOrigin(const TControl& control);
    virtual TPoint ClientToScreen(const TControl& control, TPoint point);
    virtual TPoint ScreenToClient(const TControl& control, TPoint point);

    // The limits of a size that is about to be taken; OnConstrainedResize sees them next.
    virtual void ConstrainedResize(TControl& /*control*/, TSizeLimits& /*limits*/) {}
    // It has moved without changing its size, and is not loading.
    virtual void Moved(TControl& /*control*/) {}
    // It has changed its size; OnResize comes next.
    virtual void Resized(TControl& /*control*/) {}
    // Its place, size, alignment or visibility changed, and its parent has aligned it.
    virtual void AlignRequested(TControl& /*control*/) {}
    // Its window is about to change; the size has been checked. Not called while reading or destroying.
    virtual void WindowPosChanging(TWinControl& /*control*/, const WINDOWPOS& /*position*/) {}

    // The part of its parent that a window-less control paints on.
    virtual TRect InvalidationArea(const TControl& control);
    // Every invalidation of this layer ends here. A null area is the whole client area.
    virtual void InvalidateWindow(HWND window, const RECT* area, bool erase);

    // Sets csGlassPaint on the children of the form that reach onto its glass frame.
    virtual void UpdateGlassFrameControls(TForm& form);
    // Whether an image on glass must be made opaque, as all that GDI draws must.
    virtual bool NeedsOpaquePaintOnGlass(const TGraphic& /*graphic*/) { return true; }
};

TControlHooks& ControlHooks();
// The hooks must live until they are replaced; null brings back the plain ones.
void SetControlHooks(TControlHooks* hooks);

} // namespace vexo
