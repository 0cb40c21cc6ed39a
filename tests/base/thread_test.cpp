#include "base/main_thread.h"
#include "base/message_pump.h"
#include "base/thread.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

#include <atomic>

namespace vexo {
namespace {

TEST(Thread, SynchronizeRunsOnTheMainThreadAndBringsErrorsBack) {
    bool onMainThread = false;
    TThread thread([&](const TThread& self) {
        EXPECT_FALSE(TMainThread::IsCurrent());
        self.Synchronize([&] { onMainThread = TMainThread::IsCurrent(); });
        EXPECT_THROW(self.Synchronize([] { throw Exception(L"failed"); }), Exception);
    });
    thread.WaitFor();
    EXPECT_TRUE(onMainThread);
}

TEST(Thread, DestroyingItEndsASleepAndSkipsAPendingCall) {
    bool called = false;
    {
        const TThread sleeping([](const TThread& self) { self.Sleep(std::chrono::hours(1)); });
        const TThread calling([&](const TThread& self) { self.Synchronize([&] { called = true; }); });
    }
    EXPECT_FALSE(called);
}

TEST(MessagePump, PostedActionsRunInOrderDespiteAFailure) {
    std::string order;
    RunInBackground([&] {
        TMainThread::Post([&] { order += 'a'; });
        TMainThread::Post([] { throw Exception(L"failed"); });
        TMainThread::Post([&] { order += 'b'; });
    });
    EXPECT_TRUE(PumpUntil([&] { return order == "ab"; }, kPatience));
}

TEST(MessagePump, QuittingEndsNestedLoopsToo) {
    bool innerLoopEnded = false;
    TMainThread::Post([&] {
        PostQuitMessage(0);
        innerLoopEnded = !PumpUntil([] { return false; });
    });
    RunMessageLoop();
    EXPECT_TRUE(innerLoopEnded);
    EXPECT_TRUE(ProcessMessages());
}

} // namespace
} // namespace vexo
