/*
 * Runs TRdTimer against a live message loop and counts how often its handler is called. Ticks
 * arrive only while the arming thread pumps messages, which AwaitTicks does through PumpUntil
 * until enough have come or patience runs out. To show that a timer stays silent, the tests pump
 * for five ticks of another timer and then look at the count.
 */
#include "imaging/rd_timer.h"

#include "base/message_pump.h"
#include "support/base_aids.h"
#include "ui/property_table.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <thread>

namespace vexo {
namespace {

using namespace std::chrono_literals;

struct TCountingTimer : TRdTimer {
    int Ticks = 0;

    TCountingTimer() {
        SetInterval(10ms);
        SetOnTimer([this] { ++Ticks; });
    }

    bool AwaitTicks(int count) {
        // The goal is fixed when the call starts, so ticks from before don't count.
        return PumpUntil([this, goal = Ticks + count] { return Ticks >= goal; }, kPatience);
    }
};

TEST(RdTimer, TicksOnlyWhileEnabledWithAnIntervalAndAHandler) {
    TCountingTimer running;
    TCountingTimer disabled;
    TCountingTimer withoutInterval;
    TCountingTimer withoutHandler;
    disabled.SetEnabled(false);
    withoutInterval.SetInterval(0ms);
    withoutHandler.SetOnTimer(nullptr);
    // Five ticks at 10 ms give the other three time to tick if they were going to.
    ASSERT_TRUE(running.AwaitTicks(5));
    EXPECT_EQ(disabled.Ticks + withoutInterval.Ticks + withoutHandler.Ticks, 0);
    disabled.SetEnabled(true);
    EXPECT_TRUE(disabled.AwaitTicks(1));
}

TEST(RdTimer, KeepsItsPeriodWhenNothingThatMattersChanges) {
    TCountingTimer timer;
    timer.SetInterval(200ms);
    // Runs again and again while waiting. If setting an unchanged value restarted the 200 ms
    // period, the tick would be put off each time.
    const auto meddle = [&] {
        timer.SetEnabled(true);
        timer.SetInterval(200ms);
        timer.SetOnTimer([&] { ++timer.Ticks; });
        return timer.Ticks > 0;
    };
    EXPECT_TRUE(PumpUntil(meddle, kPatience));
}

TEST(RdTimer, MayBeDestroyedByItsOwnHandler) {
    int ticks = 0;
    auto timer = std::make_unique<TCountingTimer>();
    timer->SetOnTimer([&] {
        // The handler still uses its captures after this, so the timer has to keep the running
        // function alive beyond its own end.
        timer.reset();
        ++ticks;
    });
    ASSERT_TRUE(TCountingTimer().AwaitTicks(5));
    EXPECT_EQ(ticks, 1);
}

TEST(RdTimer, TicksOnTheThreadThatArmedIt) {
    TCountingTimer timer;
    std::thread([&] {
        // The interval must differ from the 10 ms already set, since an equal value doesn't arm
        // the timer anew.
        timer.SetInterval(11ms);
        EXPECT_TRUE(timer.AwaitTicks(2));
    }).join();
    const int ticks = timer.Ticks;
    // Pumping on this thread brings no more ticks, as the timer now belongs to a thread that has
    // ended.
    ASSERT_TRUE(TCountingTimer().AwaitTicks(5));
    EXPECT_EQ(timer.Ticks, ticks);
}

TEST(RdTimer, IsArmedByTheHandlerOfAForm) {
    TRdTimer timer;
    TPersistent* sender = nullptr;
    const std::function<void(TPersistent&)> handler = [&](TPersistent& from) { sender = &from; };
    timer.Properties().Find(L"Interval")->Set(timer, TValue::Integer(10));
    // std::any remembers the exact type, so the handler is stored as a std::function and not as a
    // bare lambda.
    timer.Properties().Find(L"OnTimer")->SetHandler(timer, std::any(handler));
    EXPECT_TRUE(PumpUntil([&] { return sender == &timer; }, kPatience));
}

void CALLBACK CloseMessageBox(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    // This is the window class of Windows dialogs, message boxes included.
    if (const HWND box = FindWindowW(L"#32770", nullptr))
        PostMessageW(box, WM_CLOSE, 0, 0);
}

TEST(RdTimer, ShowsAnExceptionAndDropsTicksMeanwhile) {
    int ticks = 0;
    int ticksBehindTheBox = 0;
    TCountingTimer timer;
    timer.SetOnTimer([&] {
        // Counts calls made while the box is open, whose own loop goes on dispatching timer
        // messages.
        ticksBehindTheBox += FindWindowW(L"#32770", nullptr) ? 1 : 0;
        if (++ticks == 1)
            throw Exception(L"Broken");
    });
    // The box stays open for up to 300 ms, time for many 10 ms ticks. This timer repeats until it
    // is killed below.
    const UINT_PTR closer = SetTimer(nullptr, 0, 300, CloseMessageBox);
    EXPECT_TRUE(PumpUntil([&] { return ticks > 1; }, kPatience));
    KillTimer(nullptr, closer);
    EXPECT_EQ(ticksBehindTheBox, 0);
}

} // namespace
} // namespace vexo
