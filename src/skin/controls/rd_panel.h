#pragma once

#include "skin/binding/skinned_window.h"
#include "ui/controls/panel.h"

namespace vexo {

// A panel filled with a colour or a gradient, either of which may let through what lies behind. With clNone it is a
// pure container.
class TRdPanel : public TSkinnedWindow<TPanel> {
public:
    explicit TRdPanel(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;
    // It has the compositor for that, so this stays off.
    void SetParentBackground(bool fromParent) override;

    // The far end of a gradient from Color; clDefault for none.
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor value) { Restyle(FColorTo, value); }
    bool ColorToVert() const { return FColorToVert; }
    void SetColorToVert(bool value) { Restyle(FColorToVert, value); }
    // Without it the mouse goes to the window below.
    bool HitTest() const { return FHitTest; }
    void SetHitTest(bool value) { FHitTest = value; }

    // After the fill, the bevel and the caption.
    TNotifyEvent OnPaint;

protected:
    void Paint() override;
    bool IsTranslucent() const override;

private:
    void PaintGradient();

    TColor FColorTo = clDefault;
    bool FColorToVert = false;
    bool FHitTest = true;
};

} // namespace vexo
