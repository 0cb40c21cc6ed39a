#include "ui/hints.h"

#include "ui/application.h"
#include "ui/hint_window.h"
#include "ui/screen.h"

#include <algorithm>

namespace vexo {
namespace {

using namespace std::chrono_literals;

TControl* HintControlAt(TPoint screenPoint) {
    TControl* control = TScreen::ControlAt(screenPoint, true);
    while (control && !control->ShowHint())
        control = control->Parent();
    return control && !control->IsDesigning() ? control : nullptr;
}

// Its own or, without one, that of the nearest parent.
std::wstring HintOf(const TControl* control) {
    while (control && control->Hint().empty())
        control = control->Parent();
    return control ? control->Hint() : std::wstring();
}

// The arrow fills about the upper two thirds of a cursor's height.
TPoint BelowCursor(TPoint screenPoint) {
    return screenPoint + TPoint(0, GetSystemMetrics(SM_CYCURSOR) * 2 / 3);
}

} // namespace

THints::THints() {
    FTimer.SetEnabled(false);
    FTimer.OnTimer = [this](TPersistent&) { TimerExpired(); };
}

THints::~THints() = default;

void THints::SetEnabled(bool enabled) {
    FEnabled = enabled;
    if (enabled)
        return;
    CancelHint();
    FWindow.reset();
}

void THints::HintMouseMessage(TControl& control, TPoint point) {
    if (!FEnabled || !control.WindowHost())
        return;
    const TPoint screenPoint = control.ClientToScreen(point);
    TControl* target = HintControlAt(screenPoint);
    if (!target)
        return CancelHint();
    if (target == FControl &&
        (!Policy.RearmOutsideCursorRect || FCursorRect.Contains(target->ScreenToClient(screenPoint))))
        return;

    const bool wasActive = FActive;
    std::chrono::milliseconds pause = wasActive ? Policy.HintShortPause : Policy.HintPause;
    target->HintShowPause(wasActive, pause);
    if (wasActive && pause == 0ms)
        return ActivateHint(screenPoint);
    CancelHint();
    FActive = wasActive;
    FControl = target;
    FCursorRect = target->ClientRect();
    StartTimer(pause, true);
}

void THints::ActivateHint(TPoint screenPoint) {
    TControl* control = FEnabled ? HintControlAt(screenPoint) : nullptr;
    if (!control || (Policy.OnlyInForeground && !Application().Active()))
        return CancelHint();

    FControl = control;
    THintInfo info{.HintControl = control,
                   .HintStr = HintOf(control),
                   .HintPos = BelowCursor(screenPoint),
                   .HintMaxWidth = Policy.MaxWidth > 0 ? Policy.MaxWidth : TScreen::Width(),
                   .CursorPos = control->ScreenToClient(screenPoint),
                   .CursorRect = control->ClientRect(),
                   .HideTimeout = Policy.HintHidePause};
    const bool show = control->HintShow(info) && !info.HintStr.empty();
    FCursorRect = info.CursorRect;
    FActive = show;
    if (!show)
        return HideHint();
    if (!FWindow)
        FWindow = MakeComponent<THintWindow>(nullptr);
    FWindow->ActivateHint(info);
    StartTimer(info.HideTimeout, false);
}

void THints::HideHint() {
    FTimer.SetEnabled(false);
    if (FWindow)
        FWindow->Hide();
}

void THints::CancelHint() {
    HideHint();
    FControl = nullptr;
    FActive = false;
}

void THints::StartTimer(std::chrono::milliseconds time, bool thenShow) {
    FTimerShows = thenShow;
    FTimer.SetEnabled(false);
    FTimer.SetInterval(std::max(time, 1ms));
    FTimer.SetEnabled(true);
}

void THints::TimerExpired() {
    HideHint();
    if (FTimerShows)
        ActivateHint(TScreen::CursorPos());
}

} // namespace vexo
