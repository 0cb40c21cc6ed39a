// bench_start_up INSTALLER: from the start of the process to its painted main page, against an empty window. Without
// an argument this program is that empty window.

#include "base/win32.h"

#include "base/handle.h"
#include "bench/measure.h"

#include <cstdlib>
#include <string>

namespace vexo {
namespace {

constexpr SIZE kWindowSize{900, 600};
// On the "Install Now" button, beside its caption. The empty window has the button's colour all over.
constexpr POINT kSpot{360, 442};
constexpr COLORREF kAccent = RGB(0x6C, 0x52, 0xF1);

POINT WindowCorner() {
    return {(GetSystemMetrics(SM_CXSCREEN) - kWindowSize.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - kWindowSize.cy) / 2};
}

void RunEmptyWindow() {
    const WNDCLASSW kind{
        .lpfnWndProc = DefWindowProcW, .hbrBackground = CreateSolidBrush(kAccent), .lpszClassName = L"Empty"};
    RegisterClassW(&kind);
    CreateWindowExW(0, kind.lpszClassName, L"Empty", WS_POPUP | WS_VISIBLE, WindowCorner().x, WindowCorner().y,
                    kWindowSize.cx, kWindowSize.cy, nullptr, nullptr, nullptr, nullptr);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
        DispatchMessageW(&message);
}

void WaitUntilPainted(bool painted) {
    static const HDC screen = GetDC(nullptr);
    const POINT corner = WindowCorner();
    for (const ULONGLONG deadline = GetTickCount64() + 60'000; GetTickCount64() < deadline; Sleep(2)) {
        const COLORREF color = GetPixel(screen, corner.x + kSpot.x, corner.y + kSpot.y);
        if ((GetBValue(color) > GetGValue(color) + 64) == painted)
            return;
    }
    std::exit(1);
}

TSeconds TimeToPaint(const std::string& program) {
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    const TSeconds time = TimeOf([&] {
        if (!CreateProcessA(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
            std::exit(1);
        WaitUntilPainted(true);
    });
    const TKernelHandle process(started.hProcess);
    const TKernelHandle thread(started.hThread);
    TerminateProcess(process.Get(), 0);
    WaitForSingleObject(process.Get(), INFINITE);
    WaitUntilPainted(false);
    return time;
}

} // namespace
} // namespace vexo

int main(int count, char** arguments) {
    using namespace vexo;
    if (count < 2) {
        RunEmptyWindow();
        return 0;
    }
    PrintRatioOfTimes(
        "start-up", "of an empty window program's time to the painted window", 15,
        [&] { return TimeToPaint(arguments[1]); }, [&] { return TimeToPaint(arguments[0]); });
}
