#pragma once

// The animation that an image name such as "frame%d.png<d=600,1-3r>" asks for. Free of Win32.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// Durations are milliseconds, as in the text.
inline constexpr int kNoDuration = -1;

struct TFrameEntry {
    enum class TKind { Frame, Loop, Period };

    TKind Kind = TKind::Frame;
    // A frame's number, the index at which a loop goes on, or the time of each frame of a period.
    int Value = 0;
    // Of a period: the time of all the frames up to the next one.
    int Period = 0;

    bool operator==(const TFrameEntry&) const = default;
};

struct TFrameScript {
    // A script ends before the item that would take it beyond this.
    static constexpr std::size_t kMaxFrames = 10'000;

    std::wstring Pattern;
    std::wstring Script;
    // A period is always followed by a frame, and a loop always leads back to one.
    std::vector<TFrameEntry> Entries;
};

// Nothing unless the name ends in ">". The script is read as far as it makes sense. `duration` is the period of frames
// that no "d=" item precedes, or of all when it is fixed; it becomes the animation's duration.
std::optional<TFrameScript> ParseFrameScript(std::wstring_view imageName, int& duration, bool durationFixed);

} // namespace vexo
