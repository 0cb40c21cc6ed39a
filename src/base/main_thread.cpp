#include "base/main_thread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>

namespace vexo {
namespace {

constexpr UINT kRunPosted = WM_USER;
constexpr UINT kRunSynchronized = WM_USER + 1;

struct TCall {
    const TMainThread::TAction& Action;
    std::exception_ptr Error;
};

// Actions wait here rather than travel in the messages, so a stray message can make us run nothing but our own.
struct TQueues {
    std::atomic<HWND> Window = nullptr;
    std::mutex Lock;
    std::deque<TMainThread::TAction> Posted;
    std::deque<TCall*> Synchronized;
};

TQueues& Queues() {
    static TQueues queues;
    return queues;
}

template <typename T>
void Push(std::deque<T>& queue, T item) {
    const std::scoped_lock lock(Queues().Lock);
    queue.push_back(std::move(item));
}

void RunPosted() {
    TMainThread::TAction action;
    if (const std::scoped_lock lock(Queues().Lock); !Queues().Posted.empty()) {
        action = std::move(Queues().Posted.front());
        Queues().Posted.pop_front();
    }
    if (action)
        action();
}

bool Withdraw(const TCall* call) {
    const std::scoped_lock lock(Queues().Lock);
    return std::erase(Queues().Synchronized, call) != 0;
}

void RunSynchronized(TCall* call) {
    if (!Withdraw(call))
        return;
    try {
        call->Action();
    } catch (...) {
        call->Error = std::current_exception();
    }
}

void OnMessage(UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    if (message == kRunPosted)
        RunPosted();
    else if (message == kRunSynchronized)
        RunSynchronized(reinterpret_cast<TCall*>(lParam));
}

} // namespace

TMainThread::TMainThread() : FWindow(OnMessage) {
    Queues().Window = FWindow.Handle();
}

TMainThread::~TMainThread() {
    Queues().Window = nullptr;
    std::deque<TAction> dropped;
    const std::scoped_lock lock(Queues().Lock);
    dropped.swap(Queues().Posted);
}

bool TMainThread::IsCurrent() {
    return GetWindowThreadProcessId(Queues().Window, nullptr) == GetCurrentThreadId();
}

void TMainThread::Post(TAction action) {
    if (const HWND window = Queues().Window) {
        Push(Queues().Posted, std::move(action));
        PostMessageW(window, kRunPosted, 0, 0);
    }
}

void TMainThread::Synchronize(const TAction& action) {
    TCall call{action, nullptr};
    Push(Queues().Synchronized, &call);
    SendMessageW(Queues().Window, kRunSynchronized, 0, reinterpret_cast<LPARAM>(&call));
    Withdraw(&call);
    if (call.Error)
        std::rethrow_exception(call.Error);
}

} // namespace vexo
