#pragma once

#include "skin/binding/skinned_control.h"
#include "ui/controls/paint_box.h"

namespace vexo {

// A skinned paint box.
class TRdPaintBox : public TSkinnedGraphic<TPaintBox> {
public:
    explicit TRdPaintBox(TComponent* owner) : TSkinnedGraphic(owner) {}

    const TPropertyTable& Properties() const override;
};

} // namespace vexo
