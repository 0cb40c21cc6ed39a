#pragma once

#include "base/win32.h"

#include "base/exception.h"
#include "ui/component.h"

#include <chrono>
#include <functional>
#include <mutex>

namespace vexo {

class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// A timer without a window. It runs while it is enabled, has an interval and has a handler, and ticks in the message
// loop of the thread that last changed one of the three. An exception of the handler is shown to the user, and until
// that is over no timer of the thread ticks. The setters throw EOutOfResources when Windows has no timer left.
class TRdTimer : public TComponent {
public:
    using THandler = std::function<void()>;

    explicit TRdTimer(TComponent* owner = nullptr) : TComponent(owner) {}
    ~TRdTimer() override;

    const TPropertyTable& Properties() const override;

    bool Enabled() const;
    void SetEnabled(bool value);
    // A new value starts the period anew.
    std::chrono::milliseconds Interval() const;
    void SetInterval(std::chrono::milliseconds value);
    // One handler in the place of another leaves the period running.
    void SetOnTimer(THandler handler);

protected:
    virtual void Timer();

private:
    static void CALLBACK Dispatch(HWND window, UINT message, UINT_PTR id, DWORD time) noexcept;

    void UpdateTimer();
    void Arm();
    void Disarm();

    mutable std::mutex FLock;
    std::chrono::milliseconds FInterval{1000};
    THandler FOnTimer;
    bool FEnabled = true;
    UINT_PTR FTimerId = 0;
    DWORD FThreadId = 0;
};

} // namespace vexo
