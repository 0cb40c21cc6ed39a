#pragma once

#include "skin/binding/skinned_window.h"
#include "ui/custom_control.h"

namespace vexo {

// The base of the skinned controls that have a window and paint themselves. Paint draws on a transparent image, which
// is erased with Color first only when nothing is to show through.
class TRdCustomControl : public TSkinnedWindow<TCustomControl> {
public:
    explicit TRdCustomControl(TComponent* owner) : TSkinnedWindow(owner) {}

    const TPropertyTable& Properties() const override;
};

} // namespace vexo
