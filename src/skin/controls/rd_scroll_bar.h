#pragma once

#include "skin/controls/rd_custom_control.h"
#include "skin/controls/scroll_bar_ex.h"

namespace vexo {

// A skinned scroll bar with a window, so that it can take the focus and the wheel. The bar that fills it does the work:
// code sets the range and the looks on Bar(), while a form gives them as this control's own properties.
class TRdScrollBar : public TRdCustomControl {
public:
    explicit TRdScrollBar(TComponent* owner);
    ~TRdScrollBar() override;

    const TPropertyTable& Properties() const override;
    // Does nothing when the focus cannot be had.
    void SetFocus() override;
    void SetAutoSize(bool autoSize) override { FBar.SetAutoSize(autoSize); }
    bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPoint) override;

    TRdScrollBarEx& Bar() { return FBar; }
    const TRdScrollBarEx& Bar() const { return FBar; }

    // Mirrors a window's own SB_VERT or SB_HORZ bar; false when it has none.
    bool LoadScrollInfo(HWND window, int bar, TRdScrollBarEx::TUpdate update = TRdScrollBarEx::TUpdate::Invalidate);

    TScrollEvent OnScroll;
    TNotifyEvent OnChange;
    TNotifyEvent OnTrackEnd;

protected:
    void CanAutoSize(TSize& size) override { FBar.FitThickness(size); }
    void VisibleChanged() override;
    void EnabledChanged() override;
    bool DoMouseWheelDown(TShiftState shift, TPoint screenPoint) override;
    bool DoMouseWheelUp(TShiftState shift, TPoint screenPoint) override;
    void Paint() override { FillScrollBar(*this, Canvas()); }

private:
    TRdScrollBarEx FBar{this, this};
    bool FPassingWheel = false;
};

} // namespace vexo
