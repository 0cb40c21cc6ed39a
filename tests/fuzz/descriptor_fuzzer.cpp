// Reads a picture's descriptor with its frame script, and plays it. What follows a form feed is a descriptor based on
// it.

#include "fuzzer.h"
#include "imaging/descriptor/rdg_descriptor.h"

#include <algorithm>

namespace vexo {
namespace {

void Play(TRdgDescriptor& descriptor) {
    const std::vector<TFrameEntry>& entries = descriptor.Frames.Entries;
    for (std::size_t step = 0; step < std::min<std::size_t>(entries.size() + 2, 40); ++step) {
        if (descriptor.FrameIndex && !entries.empty())
            Require(entries.at(*descriptor.FrameIndex).Kind == TFrameEntry::TKind::Frame, "it rests on a frame");
        descriptor.FrameName();
        descriptor.FrameInterval();
        descriptor.NextFrame();
    }
}

} // namespace

void Fuzz(TByteView input) {
    TStringValueList baseLines;
    TRdgDescriptor base;
    for (const std::wstring& text : Split(TextOf(input), L'\f')) {
        TStringValueList lines;
        lines.SetLines(SplitLines(text));
        TRdgDescriptor descriptor;
        descriptor.Read(lines, false);
        Play(descriptor);

        InheritLines(lines, baseLines, base.Frames);
        descriptor.Inherit(base);
        descriptor.DisownDuration();
        Play(descriptor);
        descriptor.Write(lines);
        DropInheritedLines(lines, baseLines);

        baseLines.SetLines(lines.Lines());
        base = std::move(descriptor);
    }
}

} // namespace vexo
