#pragma once

#include "ui/control_canvas.h"
#include "ui/win_control.h"

namespace vexo {

// A control with a window that it paints itself.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    TControlCanvas& Canvas() { return FCanvas; }
    void PaintWindow(HDC dc) override;

protected:
    virtual void Paint() {}

private:
    TControlCanvas FCanvas{*this};
};

} // namespace vexo
