#include "base/thread.h"

#include "base/main_thread.h"

namespace vexo {

TThread::TThread(std::function<void(const TThread&)> body)
    : FThread([this, body = std::move(body)] {
          Guarded([&] { body(*this); });
          FFinished.Set();
      }) {}

TThread::~TThread() {
    Terminate();
    WaitFor();
}

void TThread::WaitFor() {
    const HANDLE finished = FFinished.Handle();
    while (MsgWaitForMultipleObjectsEx(1, &finished, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE) ==
           WAIT_OBJECT_0 + 1) {
        MSG message{};
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    if (FThread.joinable())
        FThread.join();
}

void TThread::Synchronize(const std::function<void()>& action) const {
    TMainThread::Synchronize([&] {
        if (!Terminated())
            action();
    });
}

void RunInBackground(std::function<void()> body) {
    std::thread([body = std::move(body)] { Guarded(body); }).detach();
}

} // namespace vexo
