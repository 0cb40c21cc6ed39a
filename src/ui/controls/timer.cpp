#include "ui/controls/timer.h"

#include "ui/application.h"
#include "ui/property.h"

#include <utility>

namespace vexo {
namespace {

constexpr UINT_PTR kTimerId = 1;

} // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner), FWindow([this](UINT, WPARAM, LPARAM) { Tick(); }) {
    Restart();
}

const TPropertyTable& TTimer::Properties() const {
    const auto interval = [](const TTimer& timer) { return static_cast<UINT>(timer.FInterval.count()); };
    const auto setInterval = [](TTimer& timer, UINT time) { timer.SetInterval(std::chrono::milliseconds(time)); };
    // clang-format off
    static const TPropertyTable table = TProperties<TTimer>(L"TTimer", TComponent::Properties())
        .Add(L"Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true)
        .Add(L"Interval", interval, setInterval).Default(1000)
        .Event(L"OnTimer", &TTimer::OnTimer);
    // clang-format on
    return table;
}

void TTimer::SetEnabled(bool enabled) {
    if (std::exchange(FEnabled, enabled) != enabled)
        Restart();
}

void TTimer::SetInterval(std::chrono::milliseconds interval) {
    if (std::exchange(FInterval, interval) != interval)
        Restart();
}

void TTimer::Restart() {
    KillTimer(FWindow.Handle(), kTimerId);
    if (FEnabled && FInterval.count() > 0)
        SetTimer(FWindow.Handle(), kTimerId, static_cast<UINT>(FInterval.count()), nullptr);
}

void TTimer::Tick() {
    // A tick that was queued before the timer stopped still arrives.
    if (FEnabled && !IsDestroying())
        Application().Guard([this] { OnTimer(*this); });
}

} // namespace vexo
