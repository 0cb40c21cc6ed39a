#include "installer/flow/progress_rules.h"

#include "base/format.h"
#include "base/text.h"

#include <algorithm>
#include <utility>

namespace vexo {

using namespace std::chrono_literals;

int DownloadPosition(double percentDone) {
    constexpr int kFirstSignOfLife = 50;
    return std::max(static_cast<int>(percentDone * kDownloadEndPosition / 100), kFirstSignOfLife);
}

int DownloadPercent(double percentDone) {
    return static_cast<int>(percentDone * kDownloadEndPosition / 10'000);
}

std::chrono::milliseconds InstallTickInterval(int position) {
    static constexpr std::pair<int, std::chrono::milliseconds> kIntervalBelow[] = {
        {6000, 30ms},  {7000, 80ms},  {8000, 140ms}, {8500, 170ms}, {9000, 200ms},
        {9600, 220ms}, {9800, 380ms}, {9900, 520ms}, {9930, 650ms},
    };
    for (const auto& [limit, interval] : kIntervalBelow) {
        if (position < limit)
            return interval;
    }
    return 1000s;
}

TBarMove PlanBarMove(int position, int target, int barWidth) {
    if (position >= target || target <= 0 || barWidth <= 0)
        return {};
    return {.Steps = (target - position) * barWidth / target, .Increment = target / barWidth};
}

std::wstring ProgressLabel(std::wstring_view language, std::wstring_view installing, int percent) {
    // The label is laid out from left to right, so the Arabic one is written in the order that then reads properly.
    if (SameText(language, L"Arabic"))
        return Format(L"%%تثبيت: %d", percent);
    return Format(L"%s: %d%%", installing, percent);
}

} // namespace vexo
