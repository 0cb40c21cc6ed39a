#pragma once

#include "base/scope.h"
#include "ui/control_hooks.h"

namespace vexo {

// While this lives, every control, skinned or not, takes part in scaling, auto-alignment and the upkeep of see-through
// windows. TSkinStartup has the one instance.
class TSkinHooks final : public TControlHooks, TPinned {
public:
    TSkinHooks() { SetControlHooks(this); }
    ~TSkinHooks() override { SetControlHooks(nullptr); }

    TPoint ClientOrigin(const TControl& control) override;
    TPoint ClientToScreen(const TControl& control, TPoint point) override;
    TPoint ScreenToClient(const TControl& control, TPoint point) override;

    void ConstrainedResize(TControl& control, TSizeLimits& limits) override;
    void Moved(TControl& control) override;
    void Resized(TControl& control) override;
    void AlignRequested(TControl& control) override;
    void WindowPosChanging(TWinControl& control, const WINDOWPOS& position) override;

    TRect InvalidationArea(const TControl& control) override;
    void InvalidateWindow(HWND window, const RECT* area, bool erase) override;

    void UpdateGlassFrameControls(TForm& form) override;
    bool NeedsOpaquePaintOnGlass(const TGraphic& graphic) override;
};

} // namespace vexo
