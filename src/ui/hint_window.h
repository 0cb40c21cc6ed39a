#pragma once

#include "ui/custom_control.h"
#include "ui/hint_info.h"

namespace vexo {

// The small window that shows a hint. It takes neither the mouse nor the focus.
class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;

    // Sizes the window to the text and shows it, kept on its monitor.
    void ActivateHint(const THintInfo& info);

protected:
    void CreateParams(TCreateParams& params) override;
    bool IsTopLevel() const override { return true; }
    void Paint() override;
};

} // namespace vexo
