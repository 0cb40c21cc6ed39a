#pragma once

#include "base/message_window.h"
#include "ui/component.h"

#include <chrono>

namespace vexo {

// Fires on the message loop for as long as it is enabled, which it is at first. An interval of 0 never fires.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);

    const TPropertyTable& Properties() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    std::chrono::milliseconds Interval() const { return FInterval; }
    void SetInterval(std::chrono::milliseconds interval);

    TNotifyEvent OnTimer;

private:
    void Restart();
    void Tick();

    TMessageWindow FWindow;
    std::chrono::milliseconds FInterval{1000};
    bool FEnabled = true;
};

} // namespace vexo
