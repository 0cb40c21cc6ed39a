#include "installer/startup/dpi_awareness.h"

#include "base/exception.h"
#include "base/handle.h"
#include "base/system_library.h"
#include "engine/system/registry.h"
#include "engine/system/windows_info.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr int kTaskbarHeight = 40;
constexpr SIZE kWindow{900, 600};
constexpr SIZE kWindowWithMargin{940, 640};
constexpr SIZE kRoomyScreen{1350, 640};

constexpr int kProcessDpiUnaware = 0;
constexpr int kProcessPerMonitorDpiAware = 2;

// Whichever way the screen is turned.
bool IsScreenLargeEnough(SIZE screen, SIZE needed) {
    return std::max(screen.cx, screen.cy) >= needed.cx && std::min(screen.cx, screen.cy) - kTaskbarHeight >= needed.cy;
}

// Windows 8.1 and later have this library. Nothing need have loaded it yet, this early in the process.
template <typename TFunction>
TFunction* FindInShcore(const char* name) {
    return FindEntryPoint<TFunction>(LoadSystemLibrary(L"Shcore.dll"), name);
}

bool IsProcessUnaware() {
    if (!IsProcessDPIAware())
        return true;
    auto* getAwareness = FindInShcore<HRESULT WINAPI(HANDLE, int*)>("GetProcessDpiAwareness");
    int awareness = 0;
    return getAwareness && SUCCEEDED(getAwareness(nullptr, &awareness)) && awareness == kProcessDpiUnaware;
}

bool DetectDpiScaling() {
    const TUniqueHandle<HDC, DeleteDC> screen(CreateCompatibleDC(nullptr));
    return IsProcessUnaware() && GetDeviceCaps(screen.Get(), LOGPIXELSY) == USER_DEFAULT_SCREEN_DPI;
}

int GetAppliedDpi() {
    int dpi = USER_DEFAULT_SCREEN_DPI;
    Guarded([&] {
        TRegistry registry;
        if (registry.OpenKeyReadOnly(L"Control Panel\\Desktop\\WindowMetrics") && registry.ValueExists(L"AppliedDPI"))
            dpi = static_cast<int>(registry.ReadInt64(L"AppliedDPI"));
    });
    return dpi;
}

TScreenFacts MeasureScreen() {
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    return {.At96Dpi = DetectDpiScaling(),
            .AppliedDpi = GetAppliedDpi(),
            .Screen = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
            .WorkArea = {workArea.right - workArea.left, workArea.bottom - workArea.top}};
}

void MakeProcessDpiAware() {
    constexpr TOSVersion kWindows81{6, 3};
    if (GetReportedOSVersion() < kWindows81)
        SetProcessDPIAware();
    else if (auto* setAwareness = FindInShcore<HRESULT WINAPI(int)>("SetProcessDpiAwareness"))
        setAwareness(kProcessPerMonitorDpiAware);
}

} // namespace

bool ShouldBeDpiAware(const TScreenFacts& facts) {
    if (!facts.At96Dpi || !IsScreenLargeEnough(facts.Screen, kWindow))
        return true;
    if (IsScreenLargeEnough(facts.Screen, kRoomyScreen))
        return false;
    return facts.AppliedDpi == USER_DEFAULT_SCREEN_DPI || facts.WorkArea.cx < kWindowWithMargin.cx ||
           facts.WorkArea.cy < kWindowWithMargin.cy;
}

void ChooseDpiAwareness() {
    if (ShouldBeDpiAware(MeasureScreen()))
        MakeProcessDpiAware();
}

} // namespace vexo
