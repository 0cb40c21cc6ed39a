#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vexo {

using TSeconds = std::chrono::duration<double>;

TSeconds TimeOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

// Prints our best time as a share of the reference's. The two take turns, so that a busy moment hits both alike. Each
// returns the time that it took.
void PrintRatioOfTimes(const char* name, const char* words, int rounds, auto&& ours, auto&& reference) {
    TSeconds ourBest = TSeconds::max();
    TSeconds referenceBest = TSeconds::max();
    for (int round = 0; round < rounds; ++round) {
        ourBest = std::min(ourBest, ours());
        referenceBest = std::min(referenceBest, reference());
    }
    std::printf("%s %.2f %s (%.1f ms against %.1f ms)\n", name, ourBest / referenceBest, words, ourBest.count() * 1000,
                referenceBest.count() * 1000);
}

// The same for work that is timed as a whole.
void PrintRatio(const char* name, const char* words, int rounds, auto&& ours, auto&& reference) {
    PrintRatioOfTimes(
        name, words, rounds, [&] { return TimeOf(ours); }, [&] { return TimeOf(reference); });
}

} // namespace vexo
