#pragma once

#include "ui/control.h"
#include "ui/control_canvas.h"

#include <memory>

namespace vexo {

// A control without a window. Its parent paints it and hands it the mouse. Perform(WM_PAINT, dc) paints it anywhere.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    TControlCanvas& Canvas() const { return *FCanvas; }
    void WndProc(TMessage& message) override;

protected:
    virtual void Paint() {}
    void ReplaceCanvas(std::unique_ptr<TControlCanvas> canvas);

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

} // namespace vexo
