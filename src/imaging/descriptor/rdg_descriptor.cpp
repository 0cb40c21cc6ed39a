/*
 * Turns "name=value" lines into settings and back, merges them with those of a base descriptor,
 * and steps through the frames of an animation. A setting read from a key marked with "!" becomes
 * owned, and from then on neither another Read nor Inherit replaces it, apart from an owned alpha
 * of kInheritedAlpha. Values from unmarked keys are provisional and give way to the base's.
 * FrameIndex is moved by GoToEntry so that it rests on a frame rather than on a period or loop,
 * and the period that governs it is found by looking backwards from there.
 */
#include "imaging/descriptor/rdg_descriptor.h"

#include "base/format.h"
#include "base/numbers.h"

#include <array>
#include <string_view>

namespace vexo {
namespace {

using enum TFrameEntry::TKind;

constexpr std::wstring_view kNameKey = L"imgname";
constexpr std::wstring_view kRectKey = L"imgrect";
constexpr std::wstring_view kAlphaKey = L"imgalpha";
constexpr std::wstring_view kSmoothKey = L"imgsmooth";
constexpr std::wstring_view kGridKey = L"imgopt";
constexpr std::wstring_view kDurationKey = L"duration";
constexpr wchar_t kOwnedMark = L'!';

// Far beyond any picture, and small enough for sums of coordinates not to overflow.
constexpr int kFarthest = 1'000'000;

std::wstring OwnedKey(std::wstring_view key) {
    return std::wstring(key) + kOwnedMark;
}

// The text for a setting that is not owned yet; its marked key makes it so.
std::optional<std::wstring_view> TakeValue(const TStringValueList& lines, std::wstring_view key, bool& owned) {
    if (owned)
        return std::nullopt;
    // "imgalpha!=128" gives 128 and makes the setting owned; "imgalpha=128" gives the same number
    // but leaves it open to the base. If both lines exist, the marked one wins. The view that is
    // returned points into the list and lasts until that changes.
    owned = lines.HasName(OwnedKey(key));
    if (owned)
        return lines.Value(OwnedKey(key));
    return lines.HasName(key) ? std::optional(lines.Value(key)) : std::nullopt;
}

std::optional<int> TakeNumber(const TStringValueList& lines, std::wstring_view key, bool& owned) {
    // Where this yields nothing, the callers keep the value they have, though a marked key has
    // made the setting owned all the same.
    return ParseInt(TakeValue(lines, key, owned).value_or(L""));
}

// Missing and unreadable ones are 0.
template <std::size_t Count>
std::array<int, Count> ParseNumbers(std::wstring_view text) {
    const TTexts parts = Split(text, L',');
    std::array<int, Count> numbers{};
    // Parts beyond Count are ignored. Read as four numbers, "10,5000000" becomes 10, 1000000, 0,
    // 0.
    for (std::size_t index = 0; index < std::min(Count, parts.size()); ++index)
        numbers[index] = std::clamp(ParseInt(parts[index]).value_or(0), -kFarthest, kFarthest);
    return numbers;
}

// A number beyond the enumeration stands for its first member.
template <typename E>
E ToMember(int number, E last) {
    // Relies on members that are numbered from 0 to last without gaps.
    return number >= 0 && number <= static_cast<int>(last) ? static_cast<E>(number) : E{};
}

void WriteOwned(TStringValueList& lines, std::wstring_view key, bool owned, std::wstring_view value) {
    // Touches the marked key alone. An empty value makes SetValue remove that line, while an
    // unmarked line for the same setting, such as InheritLines adds, stays.
    lines.SetValue(OwnedKey(key), owned ? value : std::wstring_view());
}

template <typename T>
void InheritUnlessOwned(TInheritable<T>& setting, const TInheritable<T>& base) {
    if (!setting.Owned)
        setting.Value = base.Value;
}

} // namespace

void TRdgDescriptor::Read(const TStringValueList& lines, bool keepName) {
    // Read before the name, because ReadName hands the duration and its ownership on to the
    // script, which may replace the duration only when it is not owned.
    Duration.Value = TakeNumber(lines, kDurationKey, Duration.Owned).value_or(Duration.Value);
    if (!keepName)
        ReadName(lines);
    if (const auto text = TakeValue(lines, kRectKey, Rect.Owned)) {
        const auto [left, top, right, bottom] = ParseNumbers<4>(*text);
        Rect.Value = {left, top, right, bottom};
    }
    Alpha.Value = TakeNumber(lines, kAlphaKey, Alpha.Owned).value_or(Alpha.Value);
    // Smoothing has no mark of ownership. Any value other than psfDefault counts as set and is
    // kept.
    if (SmoothFilter == TPngSmoothFilter::psfDefault)
        SmoothFilter = ToMember(ParseInt(lines.Value(kSmoothKey)).value_or(0), TPngSmoothFilter::psfSmooth);
    if (const auto text = TakeValue(lines, kGridKey, Grid.Owned)) {
        const auto [left, top, right, bottom, mode] = ParseNumbers<5>(*text);
        Grid.Value.SetMargins(left, top, right, bottom);
        Grid.Value.Mode = ToMember(mode, TSuperStretchMode::sdmFrame);
    }
}

void TRdgDescriptor::ReadName(const TStringValueList& lines) {
    if (lines.HasName(kNameKey))
        ImgName = lines.Value(kNameKey);
    // Without a name line the present ImgName is parsed again. A name that holds no script clears
    // the frames, and with them the animation.
    Frames = ParseFrameScript(ImgName, Duration.Value, Duration.Owned).value_or(TFrameScript{});
    FrameIndex.reset();
    // The test is on the text, not on the entries: a script from which no frame could be read
    // still gets index 0, and FrameName then fills the pattern with 0.
    if (!Frames.Script.empty())
        GoToEntry(0);
}

void TRdgDescriptor::Write(TStringValueList& lines) const {
    const TSourceRect& rect = Rect.Value;
    const TNineGrid& grid = Grid.Value;
    const bool smoothed = SmoothFilter != TPngSmoothFilter::psfDefault;
    lines.SetValue(kNameKey, ImgName);
    lines.SetValue(kSmoothKey, smoothed ? std::to_wstring(static_cast<int>(SmoothFilter)) : std::wstring());
    WriteOwned(lines, kRectKey, Rect.Owned, Format(L"%d,%d,%d,%d", rect.Left, rect.Top, rect.Right, rect.Bottom));
    // An owned alpha of kInheritedAlpha says nothing of its own, so its line is removed like that
    // of an unowned one.
    WriteOwned(lines, kAlphaKey, Alpha.Owned && Alpha.Value != kInheritedAlpha, std::to_wstring(Alpha.Value));
    WriteOwned(lines, kGridKey, Grid.Owned,
               Format(L"%d,%d,%d,%d,%d", grid.Left, grid.Top, grid.Right, grid.Bottom, static_cast<int>(grid.Mode)));
    WriteOwned(lines, kDurationKey, Duration.Owned, std::to_wstring(Duration.Value));
}

void TRdgDescriptor::Inherit(const TRdgDescriptor& base) {
    if (SmoothFilter == TPngSmoothFilter::psfDefault)
        SmoothFilter = base.SmoothFilter;
    if (!Alpha.Owned || Alpha.Value == kInheritedAlpha)
        Alpha.Value = base.Alpha.Value;
    InheritUnlessOwned(Grid, base.Grid);
    InheritUnlessOwned(Rect, base.Rect);
    InheritUnlessOwned(Duration, base.Duration);
    // An animated base replaces the frames here, but the position reached so far is kept.
    // GoToEntry fits it to the new entries, which may be fewer.
    if (base.FrameIndex) {
        Frames = base.Frames;
        GoToEntry(FrameIndex.value_or(0));
    }
}

// The new value is built from the old one before the assignment takes place. Rectangle, alpha and
// grid keep their values and lose only their ownership; the duration falls back to kNoDuration.
void TRdgDescriptor::ForgetText() {
    *this = {.Rect = {Rect.Value}, .Alpha = {Alpha.Value}, .Grid = {Grid.Value}};
}

int TRdgDescriptor::FrameInterval() const {
    if (Frames.Entries.empty())
        return 0;
    // A period's Value is already the time of one frame, for instance 100 for three frames in 300.
    // Without a period, or with an owned duration, the time is spread evenly over the entries,
    // whose number the test above has shown not to be zero.
    const TFrameEntry* period = Duration.Owned ? nullptr : PeriodInForce();
    return period ? period->Value : Duration.Value / static_cast<int>(Frames.Entries.size());
}

std::optional<std::wstring> TRdgDescriptor::FrameName() const {
    if (!FrameIndex || Frames.Pattern.empty())
        return std::nullopt;
    return Format(Frames.Pattern, Frames.Entries.empty() ? 0 : Frames.Entries[*FrameIndex].Value);
}

void TRdgDescriptor::NextFrame() {
    if (!FrameIndex)
        return;
    GoToEntry(*FrameIndex + 1);
    // Comes after the move, since the new position may lie in a group with another period.
    FollowPeriod();
}

void TRdgDescriptor::DisownDuration() {
    // Ownership has to go first, because FollowPeriod leaves an owned duration alone. If no period
    // precedes the frame, kNoDuration remains and Animates is false.
    Duration = {kNoDuration};
    FollowPeriod();
}

// Comes to rest on the frame that the entry leads to. Without a loop the last frame stays.
void TRdgDescriptor::GoToEntry(std::size_t index) {
    const std::vector<TFrameEntry>& entries = Frames.Entries;
    if (entries.empty()) {
        FrameIndex = 0;
        return;
    }
    index = std::min(index, entries.size() - 1);
    // Take a period at 0, frames at 1 to 3 and a loop to 0 at index 4. Stepping on from 3 reaches
    // the loop, which leads to 0, and the period there moves the index on to 1.
    if (entries[index].Kind == Loop)
        index = static_cast<std::size_t>(entries[index].Value);
    FrameIndex = entries[index].Kind == Period ? index + 1 : index;
}

void TRdgDescriptor::FollowPeriod() {
    if (const TFrameEntry* period = PeriodInForce(); period && !Duration.Owned)
        Duration.Value = period->Period;
}

const TFrameEntry* TRdgDescriptor::PeriodInForce() const {
    // The condition tests the index before lowering it, so the search starts just before the frame
    // and ends after entry 0. At index 0, or without an animation, there is no period. The pointer
    // is good until Frames changes.
    for (std::size_t index = FrameIndex.value_or(0); index-- > 0;) {
        if (Frames.Entries[index].Kind == Period)
            return &Frames.Entries[index];
    }
    return nullptr;
}

void InheritLines(TStringValueList& lines, const TStringValueList& baseLines, const TFrameScript& baseFrames) {
    for (const std::wstring& line : baseLines.Lines()) {
        std::wstring_view name = NameOfLine(line);
        // "imgrect!=1,2,3,4" in the base becomes "imgrect=1,2,3,4" here, so that reading the line
        // does not make the setting owned.
        if (name.ends_with(kOwnedMark))
            name.remove_suffix(1);
        if (!SameText(name, kNameKey))
            lines.SetValue(name, ValueOfLine(line));
    }
    if (!baseFrames.Pattern.empty()) {
        lines.SetValue(L"PlayImgName", baseFrames.Pattern);
        lines.SetValue(L"PlayScript", baseFrames.Script);
    }
}

void DropInheritedLines(TStringValueList& lines, const TStringValueList& baseLines) {
    TTexts own = lines.Lines();
    // A line without a counterpart in the base is compared with an empty value, so it goes too if
    // its own value is empty. The work is done on a copy, which makes SetLines announce a single
    // change.
    std::erase_if(
        own, [&](std::wstring_view line) { return SameText(ValueOfLine(line), baseLines.Value(NameOfLine(line))); });
    lines.SetLines(std::move(own));
}

} // namespace vexo
