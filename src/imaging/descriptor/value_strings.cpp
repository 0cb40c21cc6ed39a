/*
 * Finds lines by name through a hash index, and merges a list with its parents. The index is built
 * at the first search and dropped by Changed, as it stores positions that an edit may shift. It
 * covers the list's own lines; parents matter only in AssignTo.
 */
#include "imaging/descriptor/value_strings.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vexo {
namespace {

constexpr std::size_t kIndexBuckets = 256;

} // namespace

std::optional<std::size_t> TRdValueStrings::IndexOfName(std::wstring_view name) const {
    if (!FIndex)
        RebuildIndex();
    const std::size_t* index = FIndex->Find(IndexKey(name));
    return index ? std::optional(*index) : std::nullopt;
}

void TRdValueStrings::AssignTo(TStringListEx& destination) const {
    destination.SetLines(Lines());
    for (const TRdValueStrings* parent = Parent; parent; parent = parent->Parent) {
        TTexts inherited;
        std::ranges::copy_if(parent->Lines(), std::back_inserter(inherited), [&](std::wstring_view line) {
            return destination.Sorted() || !destination.HasName(NameOfLine(line));
        });
        // Of two equal lines a sorted list keeps the one that it gets first.
        TTexts lines = destination.Lines();
        // Nearer parents are merged first, so for an unsorted list the parent's line beats a
        // grandparent's of the same name. Own line b and parent's line a give a, b.
        lines.insert(destination.Sorted() ? lines.end() : lines.begin(), inherited.begin(), inherited.end());
        destination.SetLines(std::move(lines));
    }
}

void TRdValueStrings::Changed() {
    FIndex.reset();
    TStringListEx::Changed();
}

std::wstring TRdValueStrings::IndexKey(std::wstring_view name) const {
    return CaseSensitive() ? std::wstring(name) : UpperCase(name);
}

void TRdValueStrings::RebuildIndex() const {
    FIndex.emplace(kIndexBuckets);
    for (std::size_t index = 0; index < Count(); ++index) {
        std::wstring key = IndexKey(NameOfLine(Lines()[index]));
        // Of several lines with one name, the first is the one found.
        if (!FIndex->Find(key))
            FIndex->Add(std::move(key), index);
    }
}

} // namespace vexo
