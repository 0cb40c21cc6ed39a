#pragma once

#include "ui/component.h"
#include "ui/controls/timer.h"
#include "ui/graphics/geometry.h"

#include <chrono>

namespace vexo {

class TControl;
class THintWindow;

// When hints come and go, and how wide they may be. It is read afresh for every hint.
struct THintPolicy {
    std::chrono::milliseconds HintPause{500};
    // From one hint to the next.
    std::chrono::milliseconds HintShortPause{0};
    std::chrono::milliseconds HintHidePause{2500};
    // Longer hints wrap; 0 is the width of the screen.
    int MaxWidth = 0;
    bool OnlyInForeground = true;
    // Whether the hint is asked for again when the mouse leaves its CursorRect but not its control.
    bool RearmOutsideCursorRect = true;
};

// Shows the hint of the control under the mouse after a pause. The application owns the one instance, on the main
// thread.
class THints {
public:
    THints();
    ~THints();

    THintPolicy Policy;

    bool Enabled() const { return FEnabled; }
    // Turning hints off also frees their window.
    void SetEnabled(bool enabled);

    // The mouse has moved to this client point of the control.
    void HintMouseMessage(TControl& control, TPoint point);
    // Shows at once the hint of the control at this point of the screen.
    void ActivateHint(TPoint screenPoint);
    // Hides the hint, which stays away while the mouse is on the same control.
    void HideHint();
    // Hides the hint and forgets its control, so that the next movement starts afresh.
    void CancelHint();

    TControl* HintControl() const { return FControl; }
    // Null until a hint has been shown.
    THintWindow* HintWindow() const { return FWindow.get(); }

private:
    void StartTimer(std::chrono::milliseconds time, bool thenShow);
    void TimerExpired();

    TTimer FTimer{nullptr};
    TComponentPtr<THintWindow> FWindow;
    TControl* FControl = nullptr;
    TRect FCursorRect;
    bool FEnabled = true;
    bool FActive = false;
    bool FTimerShows = false;
};

} // namespace vexo
