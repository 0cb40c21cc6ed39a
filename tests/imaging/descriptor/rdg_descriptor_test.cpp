/*
 * Checks how lines of text become a descriptor with its numbers, its grid and its frame script,
 * and how that script then plays. Described reads the lines, and Played steps through a copy of
 * the result, noting each frame's name and interval before it moves on, so that a whole run
 * compares as one string. Malformed scripts and numbers are expected to yield defaults or a
 * shorter script, not an exception.
 */
#include "imaging/descriptor/rdg_descriptor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace vexo {
namespace {

TRdgDescriptor Described(TTexts text) {
    TStringValueList lines;
    lines.SetLines(std::move(text));
    TRdgDescriptor descriptor;
    descriptor.Read(lines, false);
    return descriptor;
}

// The first frames as "name/interval".
std::wstring Played(TRdgDescriptor descriptor, int frames) {
    TTexts shown;
    for (; frames > 0; --frames, descriptor.NextFrame())
        shown.push_back(descriptor.FrameName().value_or(L"none") + L'/' + std::to_wstring(descriptor.FrameInterval()));
    return Join(shown, L" ");
}

TEST(FrameScript, ListsPeriodsFramesAndTheLoop) {
    using enum TFrameEntry::TKind;
    const TRdgDescriptor descriptor = Described({L"imgname=frames/frame%d.png<1-3r>", L"duration=600"});
    // The way back leaves out frame 1, where the loop starts again. The interval is still 600 / 6
    // = 100, as if three frames up and three down were counted.
    const std::vector<TFrameEntry> expected{{Period, 100, 600}, {Frame, 1}, {Frame, 2},
                                            {Frame, 3},         {Frame, 2}, {Loop, 0}};
    EXPECT_EQ(descriptor.Frames.Entries, expected);
    EXPECT_EQ(descriptor.FrameName(), L"frames/frame1.png");
}

TEST(FrameScript, Plays) {
    const struct {
        const wchar_t* Name;
        const wchar_t* Duration;
        const wchar_t* Frames;
    } cases[] = {
        {L"%d<1-3r>", L"duration=600", L"1/100 2/100 3/100 2/100 1/100"},
        {L"%d<3-1>", L"duration=600", L"3/200 2/200 1/200 3/200 2/200"},
        {L"%d<5>", L"duration=600", L"5/600 5/600 5/600 5/600 5/600"},
        {L"%d<D=100,1-2,duration=900,7,8,9>", L"", L"1/50 2/50 7/300 8/300 9/300"},
        {L"%d<d=100,1,d=900,2,3>", L"", L"1/300 2/300 3/300 3/300 3/300"},
        {L"%d<d=100,1-2>", L"duration!=800", L"1/200 2/200 1/200 2/200 1/200"},
        {L"%d<1,2,x=5,3>", L"duration=10", L"1/5 2/5 2/5 2/5 2/5"},
        {L"%d<1,2,0-2147483647r>", L"duration=10", L"1/5 2/5 2/5 2/5 2/5"},
        {L"%d<2147483646-2147483647>", L"duration=2",
         L"2147483646/1 2147483647/1 2147483646/1 2147483647/1 2147483646/1"},
        {L"%s%n%d<1>", L"duration=2", nullptr},
        {L"%d<?>", L"duration=10", L"0/0 0/0 0/0 0/0 0/0"},
        {L"%d<>", L"duration=10", L"none/0 none/0 none/0 none/0 none/0"},
    };
    // In these cases a range starts over after its last frame, while a comma list rests on it. An
    // unknown option or a huge range ends the script, so <1,2,x=5,3> shares its duration of 10
    // between two frames. The range up to 2147483647 has to stop without counting past the largest
    // int.
    for (const auto& [name, duration, frames] : cases) {
        const std::wstring played = Played(Described({std::wstring(L"imgname=") + name, duration}), 5);
        // A null leaves the interval out of the comparison. The name must come out with its
        // percent signs as written: used as a printf format, %s and %n would read and write stray
        // memory.
        if (frames)
            EXPECT_EQ(played, frames) << name;
        else
            EXPECT_TRUE(played.starts_with(L"%s%n")) << played;
    }
}

TEST(RdgDescriptor, ReadsBadNumbersHarmlessly) {
    const TRdgDescriptor descriptor =
        Described({L"imgrect=1,x,3", L"imgopt!=4,5,-1000,7,9", L"imgalpha=no", L"imgsmooth=77", L"duration="});
    // Numbers that are unreadable or absent count as 0.
    EXPECT_EQ(descriptor.Rect.Value, (TSourceRect{1, 0, 3, 0}));
    // The third number is out of range and comes out as 4, the same as the first.
    EXPECT_EQ(descriptor.Grid.Value, (TNineGrid{4, 5, 4, 7}));
    EXPECT_EQ(descriptor.Alpha.Value, kInheritedAlpha);
    EXPECT_EQ(descriptor.SmoothFilter, TPngSmoothFilter::psfDefault);
    EXPECT_EQ(descriptor.Duration.Value, kNoDuration);
}

} // namespace
} // namespace vexo
