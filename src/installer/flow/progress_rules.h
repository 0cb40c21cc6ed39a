#pragma once

// How the download page's bar moves. The download fills two thirds of it. The setup reports no progress, so the last
// third creeps on a timer, ever more slowly, and stops short of the end until the setup is done.

#include <chrono>
#include <string>
#include <string_view>

namespace vexo {

inline constexpr int kDownloadEndPosition = 6700;
inline constexpr int kInstallTickStep = 19;

int DownloadPosition(double percentDone);
int DownloadPercent(double percentDone);

// The time until the timer's next tick, from the position before this one.
std::chrono::milliseconds InstallTickInterval(int position);

// A smooth move, at about a pixel a step. It ends a little short of its target.
struct TBarMove {
    int Steps = 0;
    int Increment = 0;
};
TBarMove PlanBarMove(int position, int target, int barWidth);

// "Installing: 42%", where `installing` is that word in the language.
std::wstring ProgressLabel(std::wstring_view language, std::wstring_view installing, int percent);

} // namespace vexo
