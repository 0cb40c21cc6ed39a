#pragma once

#include "base/message_window.h"

#include <functional>

namespace vexo {

// The way onto the main thread's message loop. wWinMain makes the one instance before any other thread starts; without
// it, actions are dropped.
class TMainThread : TPinned {
public:
    using TAction = std::function<void()>;

    TMainThread();
    ~TMainThread();

    static bool IsCurrent();

    // Queues an action, from any thread, and returns at once. Actions run in order, in whichever loop next handles
    // messages; that may be a nested one.
    static void Post(TAction action);

    // Runs an action on the main thread and waits for it. What it throws is thrown again here.
    static void Synchronize(const TAction& action);

private:
    TMessageWindow FWindow;
};

} // namespace vexo
