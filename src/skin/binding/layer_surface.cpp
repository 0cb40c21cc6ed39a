/*
 * Climbs from a control to its topmost parent and casts that to TLayerSurface.
 */
#include "skin/binding/layer_surface.h"

namespace vexo {

TLayerSurface* LayerSurfaceOf(TControl& control) {
    TControl* top = &control;
    while (top->Parent())
        top = top->Parent();
    return top->IsDesigning() ? nullptr : dynamic_cast<TLayerSurface*>(top);
}

} // namespace vexo
