#pragma once

// The theme library's buffered painting, which windows take when the desktop compositor puts the screen together: only
// its buffers carry a window's alpha through to the compositor.

#include "base/scope.h"

namespace vexo {

// Readies buffered painting for the thread that makes it, until it goes. Windows asks for one on each thread that
// paints through the buffers. Here that is the main thread alone: the animators and slides hand their painting to it.
class TBufferedPaintSession : TPinned {
public:
    TBufferedPaintSession();
    ~TBufferedPaintSession();

private:
    bool FStarted = false;
};

// Whether the desktop is composed, which every Windows from 8 on and Windows 7 with Aero report; Wine answers as the
// Windows version of its prefix would. Asks each time, since Windows 7 can turn composition off and on while the
// program runs. Main thread only.
bool IsDesktopComposed();

// Makes IsDesktopComposed give this answer from now on, so that a test can take either branch whatever the system.
// Main thread only, before the first window paints.
void AssumeDesktopComposed(bool composed);

} // namespace vexo
