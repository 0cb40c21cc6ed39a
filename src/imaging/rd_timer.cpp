#include "imaging/rd_timer.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/main_thread.h"
#include "base/os_error.h"
#include "base/scope.h"
#include "ui/application.h"
#include "ui/property.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace vexo {
namespace {

using std::chrono::milliseconds;

constexpr int kAttempts = 3;
constexpr DWORD kPauseBetweenAttempts = 100;

// Which object each timer of Windows is for. Their ids are unique only within a thread.
class TArmedTimers {
public:
    using TKey = std::pair<DWORD, UINT_PTR>;

    void Add(TKey key, TRdTimer& timer) {
        const std::scoped_lock lock(FLock);
        FTimers[key] = &timer;
    }

    void Remove(TKey key) {
        const std::scoped_lock lock(FLock);
        FTimers.erase(key);
    }

    TRdTimer* Find(TKey key) const {
        const std::scoped_lock lock(FLock);
        const auto found = FTimers.find(key);
        return found == FTimers.end() ? nullptr : found->second;
    }

    std::size_t Count() const {
        const std::scoped_lock lock(FLock);
        return FTimers.size();
    }

private:
    mutable std::mutex FLock;
    std::map<TKey, TRdTimer*> FTimers;
};

// Never destroyed, since other static objects may own timers.
TArmedTimers& ArmedTimers() {
    static TArmedTimers* const timers = std::make_unique<TArmedTimers>().release();
    return *timers;
}

void ShowException(const std::exception& error) {
    const std::wstring title = TMainThread::IsCurrent() ? Application().Title() : std::wstring();
    MessageBoxW(GetActiveWindow(), FromUtf8(error.what()).c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

} // namespace

TRdTimer::~TRdTimer() {
    Disarm();
}

const TPropertyTable& TRdTimer::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TRdTimer>(L"TRdTimer", TComponent::Properties())
        .Add(L"Enabled", &TRdTimer::Enabled, &TRdTimer::SetEnabled).Default(true)
        .Add(L"Interval", [](const TRdTimer& timer) { return static_cast<std::uint32_t>(timer.Interval().count()); },
             [](TRdTimer& timer, std::uint32_t value) { timer.SetInterval(milliseconds(value)); }).Default(1000)
        .Event(L"OnTimer", &TRdTimer::SetOnTimer);
    // clang-format on
    return table;
}

bool TRdTimer::Enabled() const {
    const std::scoped_lock lock(FLock);
    return FEnabled;
}

void TRdTimer::SetEnabled(bool value) {
    const std::scoped_lock lock(FLock);
    if (std::exchange(FEnabled, value) != value)
        UpdateTimer();
}

milliseconds TRdTimer::Interval() const {
    const std::scoped_lock lock(FLock);
    return FInterval;
}

void TRdTimer::SetInterval(milliseconds value) {
    const std::scoped_lock lock(FLock);
    if (std::exchange(FInterval, value) != value)
        UpdateTimer();
}

void TRdTimer::SetOnTimer(THandler handler) {
    const std::scoped_lock lock(FLock);
    FOnTimer.swap(handler);
    if (!FOnTimer != !handler)
        UpdateTimer();
}

void TRdTimer::Timer() {
    std::unique_lock lock(FLock);
    const THandler handler = FOnTimer;
    lock.unlock();
    if (handler)
        handler();
}

void CALLBACK TRdTimer::Dispatch(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) noexcept {
    thread_local bool showingException = false;
    TRdTimer* timer = ArmedTimers().Find({GetCurrentThreadId(), id});
    if (!timer) {
        // Another thread stopped it, and only this one can tell Windows.
        KillTimer(nullptr, id);
        return;
    }
    if (showingException)
        return;
    try {
        timer->Timer();
    } catch (const std::exception& error) {
        const TScopedValue showing(showingException, true);
        Guarded([&] { ShowException(error); });
    }
}

void TRdTimer::UpdateTimer() {
    Disarm();
    if (FEnabled && FOnTimer && FInterval > milliseconds::zero())
        Arm();
}

void TRdTimer::Arm() {
    const auto interval = static_cast<UINT>(std::min(FInterval, milliseconds(USER_TIMER_MAXIMUM)).count());
    FTimerId = SetTimer(nullptr, 0, interval, Dispatch);
    for (int attempt = 1; FTimerId == 0 && attempt < kAttempts; ++attempt) {
        Sleep(kPauseBetweenAttempts);
        FTimerId = SetTimer(nullptr, 0, interval, Dispatch);
    }
    if (FTimerId == 0) {
        const std::wstring reason = SysErrorMessage(GetLastError());
        throw EOutOfResources(Format(L"%s:%d", reason, ArmedTimers().Count()));
    }
    FThreadId = GetCurrentThreadId();
    ArmedTimers().Add({FThreadId, FTimerId}, *this);
}

void TRdTimer::Disarm() {
    const UINT_PTR id = std::exchange(FTimerId, 0);
    if (id == 0)
        return;
    ArmedTimers().Remove({FThreadId, id});
    if (FThreadId == GetCurrentThreadId())
        KillTimer(nullptr, id);
}

} // namespace vexo
