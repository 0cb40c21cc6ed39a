#pragma once

// How the compositor and the invalidation know a form that puts itself and all its controls on the screen as one image
// with an alpha of its own, without reaching up to the control that does that. Main thread only.

#include "skin/binding/skin_class.h"
#include "ui/win_control.h"

namespace vexo {

// Such a form. Windows never hears that a control on it needs a paint: the form's image is made anew instead.
class TLayerSurface {
public:
    virtual TWinControl& LayerWindow() = 0;
    virtual const TRdSkinClass& LayerSkin() const = 0;

protected:
    ~TLayerSurface() = default;
};

// The layer surface that the control lies on or is; null for none, and for one that is being designed.
TLayerSurface* LayerSurfaceOf(TControl& control);

} // namespace vexo
