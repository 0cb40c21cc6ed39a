#pragma once

#include "base/scope.h"
#include "base/wait_event.h"

#include <chrono>
#include <functional>
#include <thread>

namespace vexo {

// A worker thread, running from the moment it is made. Its owner's destructor asks it to end and waits for it, so
// declare it after everything that it uses. What the body throws goes to the debugger output.
class TThread : TPinned {
public:
    explicit TThread(std::function<void(const TThread&)> body);
    ~TThread();

    // Asks the body to end.
    void Terminate() { FTerminated.Set(); }
    // Waits for the end of the body, and serves its calls of Synchronize meanwhile.
    void WaitFor();

    // For the body:

    bool Terminated() const { return FTerminated.IsSet(); }
    // False, and at once, when the thread is asked to end.
    bool Sleep(std::chrono::milliseconds time) const { return !FTerminated.Wait(time); }
    // Runs an action on the main thread and waits for it. Once the thread is asked to end, the action is skipped: its
    // owner may be half destroyed by then.
    void Synchronize(const std::function<void()>& action) const;

private:
    TWaitEvent FTerminated;
    TWaitEvent FFinished;
    std::thread FThread;
};

// Runs work that nobody waits for on a thread of its own. The body must own everything that it uses.
void RunInBackground(std::function<void()> body);

} // namespace vexo
