#pragma once

#include "base/text.h"
#include "imaging/containers/string_lists.h"
#include "imaging/descriptor/frame_script.h"
#include "imaging/draw_options.h"
#include "imaging/drawing/nine_grid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vexo {

inline constexpr int kInheritedAlpha = -1;

constexpr std::uint8_t OpacityOfAlpha(int alpha) {
    return alpha == kInheritedAlpha ? kOpaque : static_cast<std::uint8_t>(std::clamp<int>(alpha, 0, kOpaque));
}

// All zero when it is not set.
struct TSourceRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TSourceRect&) const = default;
};

// A setting that follows that of the base descriptor until it is owned, which its key shows by a trailing "!".
template <typename T>
struct TInheritable {
    T Value{};
    bool Owned = false;
};

// What the text of a TRdgImage says, and how far its animation has come. A plain value, free of Win32; the lines
// themselves stay with the image.
struct TRdgDescriptor {
    std::wstring ImgName;
    TInheritable<TSourceRect> Rect;
    TInheritable<int> Alpha{kInheritedAlpha};
    TInheritable<TNineGrid> Grid;
    TInheritable<int> Duration{kNoDuration};
    TPngSmoothFilter SmoothFilter = TPngSmoothFilter::psfDefault;
    TFrameScript Frames;
    // Of a frame among the entries of Frames, if they have one; nothing without an animation.
    std::optional<std::size_t> FrameIndex;

    // Takes what the lines say about the settings that are not owned yet.
    void Read(const TStringValueList& lines, bool keepName);
    // Sets the lines of the name and of the owned settings, and removes those of the others.
    void Write(TStringValueList& lines) const;
    void Inherit(const TRdgDescriptor& base);

    bool Animates() const { return FrameIndex && Duration.Value > 0; }
    // The time for which the present frame shows.
    int FrameInterval() const;
    // The name of the present frame's picture; nothing without frames.
    std::optional<std::wstring> FrameName() const;
    void NextFrame();
    // Forgets the name, the animation, the smoothing and which settings are owned.
    void ForgetText();
    // Gives the duration back to the script.
    void DisownDuration();

private:
    void ReadName(const TStringValueList& lines);
    void GoToEntry(std::size_t index);
    void FollowPeriod();
    const TFrameEntry* PeriodInForce() const;
};

// Sets the base's lines, without their marks of ownership and its name, and those that show its frames.
void InheritLines(TStringValueList& lines, const TStringValueList& baseLines, const TFrameScript& baseFrames);
// Removes the lines that only repeat the base's.
void DropInheritedLines(TStringValueList& lines, const TStringValueList& baseLines);

} // namespace vexo
