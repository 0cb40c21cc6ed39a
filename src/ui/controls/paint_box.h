#pragma once

#include "ui/graphic_control.h"

namespace vexo {

// An area that its OnPaint handler draws. The canvas comes with the control's font and colour.
class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner);

    const TPropertyTable& Properties() const override;

    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};

} // namespace vexo
