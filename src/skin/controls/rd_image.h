#pragma once

#include "skin/binding/skinned_control.h"
#include "ui/controls/image.h"

namespace vexo {

// A skinned image, on whose canvas its handlers may draw.
class TRdImage : public TSkinnedGraphic<TImage> {
public:
    explicit TRdImage(TComponent* owner) : TSkinnedGraphic(owner) {}

    const TPropertyTable& Properties() const override;

    // Before and after the picture is drawn.
    TNotifyEvent OnPaint;
    TNotifyEvent OnPaintEnd;

protected:
    void Paint() override;
};

} // namespace vexo
