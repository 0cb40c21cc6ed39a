/*
 * Splits an image name into a pattern and the script between angle brackets, and turns the script
 * into a flat list of frames, periods and loops. The reader consumes the text from the front, item
 * by item, and stops at the first one that it cannot use, keeping the entries it has. Frames
 * collect in an open group until a new duration or the end of the script closes it, and only then
 * is their period known and put in front of them. For "d=300,1-3" the result is a period of 300
 * with 100 for each frame, the frames 1, 2 and 3, and a loop to index 0.
 */
#include "imaging/descriptor/frame_script.h"

#include "base/numbers.h"
#include "base/text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vexo {
namespace {

using enum TFrameEntry::TKind;

class TScriptReader {
public:
    TScriptReader(std::wstring_view script, int duration, bool durationFixed)
        : FRest(script), FDuration(duration), FDurationFixed(durationFixed) {}

    std::vector<TFrameEntry> Read() {
        while (ReadItem() && Accept(L",")) {
        }
        // The first group to be closed starts at index 0, so the front entry is then its period,
        // and the animation takes its duration from there. Otherwise the duration last read, or
        // the one passed in, stands.
        if (CloseGroup())
            FDuration = FEntries.front().Period;
        return std::move(FEntries);
    }

    int Duration() const { return FDuration; }

private:
    bool Accept(std::wstring_view text) {
        const bool found = FRest.starts_with(text);
        if (found)
            FRest.remove_prefix(text.size());
        return found;
    }

    std::optional<int> ReadNumber() {
        const std::wstring_view digits(FRest.begin(), std::ranges::find_if_not(FRest, IsDigit));
        FRest.remove_prefix(digits.size());
        return ParseInt(digits);
    }

    // These three are false when the script cannot go on.
    bool ReadItem() {
        if (Accept(L"d=") || Accept(L"duration="))
            return ReadPeriod();
        const std::optional<int> first = ReadNumber();
        if (!first || !HasRoomFor(1))
            return false;
        if (Accept(L"-"))
            return ReadRange(*first);
        FEntries.push_back({Frame, *first});
        ++FGroupFrames;
        return true;
    }

    bool ReadPeriod() {
        const std::optional<int> period = ReadNumber();
        if (period && !FDurationFixed) {
            // The frames so far belong to the old duration, so their group is closed before that
            // is overwritten. A fixed duration skips both steps: the number is read past, and the
            // group stays open.
            CloseGroup();
            FDuration = *period;
        }
        return period.has_value();
    }

    bool ReadRange(int first) {
        const std::optional<int> last = ReadNumber();
        if (!last)
            return false;
        const int distance = std::abs(*last - first);
        const bool andBack = Accept(L"r");
        // Counted in 64 bits, because a range up to the largest int would overflow when 1 is added
        // or the sum doubled. Testing before the loop also keeps a huge range from filling memory.
        if (!HasRoomFor((std::int64_t{distance} + 1) * (andBack ? 2 : 1)))
            return false;

        const int loopTarget = std::max(static_cast<int>(FEntries.size()) - 1, 0);
        const int step = *last < first ? -1 : 1;
        for (int offset = 0; offset <= distance; ++offset)
            FEntries.push_back({Frame, first + offset * step});
        FGroupFrames += distance + 1;
        if (andBack) {
            // The way back leaves out both ends, as the last frame has just been shown and the
            // loop comes to the first: "1-3r" gives 1, 2, 3, 2.
            for (int offset = distance - 1; offset > 0; --offset)
                FEntries.push_back({Frame, first + offset * step});
            FGroupFrames += distance + 1;
        } else if (FRest.starts_with(L',')) {
            return true;
        }
        // A loop ends the script. A range with "r" gets one whatever follows it, a plain range
        // only when no comma does.
        FEntries.push_back({Loop, loopTarget});
        return false;
    }

    bool HasRoomFor(std::int64_t frames) const {
        return std::cmp_less_equal(std::ssize(FEntries) + frames, TFrameScript::kMaxFrames);
    }

    // Puts a period in front of the frames since the last one, if there are several.
    bool CloseGroup() {
        if (FGroupFrames <= 1)
            return false;
        FEntries.insert(FEntries.begin() + FGroupStart, {Period, FDuration / FGroupFrames, FDuration});
        FGroupStart = std::ssize(FEntries);
        FGroupFrames = 0;
        return true;
    }

    std::wstring_view FRest;
    int FDuration;
    bool FDurationFixed;
    std::vector<TFrameEntry> FEntries;
    std::ptrdiff_t FGroupStart = 0;
    int FGroupFrames = 0;
};

} // namespace

std::optional<TFrameScript> ParseFrameScript(std::wstring_view imageName, int& duration, bool durationFixed) {
    const std::size_t open = imageName.find(L'<');
    if (open == std::wstring_view::npos || !imageName.ends_with(L'>'))
        return std::nullopt;
    // The name ends in ">", so a closing bracket is sure to be found after the opening one. The
    // script runs to the first of them.
    const std::wstring_view rest = imageName.substr(open + 1);
    TFrameScript frames{std::wstring(imageName.substr(0, open)), std::wstring(rest.substr(0, rest.find(L'>'))), {}};

    // Lower case lets "D=" and "R" match as well, while frames.Script keeps the text as written.
    // The reader holds only a view, so this string has to outlive it.
    const std::wstring script = LowerCase(frames.Script);
    TScriptReader reader(script, duration, durationFixed);
    frames.Entries = reader.Read();
    // Asked for after Read, which is what settles the duration.
    duration = reader.Duration();
    return frames;
}

} // namespace vexo
