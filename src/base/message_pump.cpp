#include "base/message_pump.h"

#include <algorithm>
#include <atomic>

namespace vexo {
namespace {

using namespace std::chrono;

constexpr milliseconds kPollInterval = 10ms;

enum class TPumpStep { Handled, Idle, Quit };

// Only the main thread has windows with a filter; keeping its id avoids thread-local storage with a destructor. Workers
// that wait for a request pump messages too, so they read the id while the main thread may set the filter: only the
// filter's own thread ever touches the filter itself.
struct TFilterSlot {
    TMessageFilter Filter;
    std::atomic<DWORD> ThreadId = 0;
};

TFilterSlot& FilterSlot() {
    static TFilterSlot slot;
    return slot;
}

bool Swallowed(MSG& message) {
    TFilterSlot& slot = FilterSlot();
    return slot.ThreadId == GetCurrentThreadId() && slot.Filter && slot.Filter(message);
}

TPumpStep HandleOneMessage() {
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return TPumpStep::Idle;
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam)); // for the loops around this one
        return TPumpStep::Quit;
    }
    if (!Swallowed(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return TPumpStep::Handled;
}

void WaitForMessage(DWORD timeout) {
    MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

} // namespace

void SetMessageFilter(TMessageFilter filter) {
    TFilterSlot& slot = FilterSlot();
    slot.ThreadId = 0;
    slot.Filter = std::move(filter);
    slot.ThreadId = GetCurrentThreadId();
}

bool ProcessMessages() {
    TPumpStep step = TPumpStep::Handled;
    while (step == TPumpStep::Handled)
        step = HandleOneMessage();
    return step != TPumpStep::Quit;
}

void RunMessageLoop() {
    PumpUntil([] { return false; });
    // This is the outermost loop: the request to quit has done its work.
    MSG quit{};
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

bool PumpUntil(const std::function<bool()>& condition, std::optional<milliseconds> limit) {
    const auto start = steady_clock::now();
    while (!condition()) {
        DWORD timeout = INFINITE;
        if (limit) {
            const milliseconds left = *limit - floor<milliseconds>(steady_clock::now() - start);
            if (left <= 0ms)
                return false;
            timeout = static_cast<DWORD>(std::min(left, kPollInterval).count());
        }
        const TPumpStep step = HandleOneMessage();
        if (step == TPumpStep::Quit)
            return false;
        // A sent message is handled inside the peek that finds nothing, and may have changed the condition.
        if (step == TPumpStep::Idle && !condition())
            WaitForMessage(timeout);
    }
    return true;
}

void PumpFor(milliseconds time) {
    PumpUntil([] { return false; }, time);
}

} // namespace vexo
