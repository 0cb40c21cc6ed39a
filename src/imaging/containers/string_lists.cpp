/*
 * Holds lines either in the order given or sorted, and looks them up by whole line or by the name
 * before the equals sign. The virtual CompareStrings decides both order and equality, so a derived
 * list that overrides it changes sorting, lookup and the rejection of duplicates together. New
 * lines pass through Insert, except when Put replaces one in an unsorted list. Changed runs after
 * the lines are in their final state, at most once for each call.
 */
#include "imaging/containers/string_lists.h"

#include "base/format.h"
#include "base/string_list.h"
#include "imaging/containers/pointer_quick.h"

#include <algorithm>
#include <utility>

namespace vexo {

std::wstring_view NameOfLine(std::wstring_view line) {
    return line.substr(0, line.find(L'='));
}

std::wstring_view ValueOfLine(std::wstring_view line) {
    return SplitNameValue(line).value_or(TNameValue{}).Value;
}

void TStringListEx::SetCaseSensitive(bool value) {
    if (std::exchange(FCaseSensitive, value) == value)
        return;
    // Sorted anew, as a whole, so that lines which now compare equal all stay, in the order that they had.
    if (FSorted)
        std::ranges::stable_sort(FLines,
                                 [this](std::wstring_view a, std::wstring_view b) { return CompareStrings(a, b) < 0; });
    Changed();
}

void TStringListEx::SetLines(TTexts lines) {
    FLines.clear();
    for (std::wstring& line : lines)
        Insert(std::move(line));
    Changed();
}

std::wstring TStringListEx::Text() const {
    return TStringList(FLines).Text();
}

void TStringListEx::Add(std::wstring line) {
    const std::size_t count = Count();
    Insert(std::move(line));
    // An ignored duplicate leaves the count as it was, and then no change is announced.
    if (Count() != count)
        Changed();
}

void TStringListEx::Put(std::size_t index, std::wstring line) {
    CheckListIndex(index, Count());
    if (FSorted) {
        // The old line goes first, so that it cannot make Insert reject a replacement that
        // compares equal to it. If another line equals the new one, the new one is dropped and the
        // list ends up one shorter.
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(index));
        Insert(std::move(line));
    } else {
        FLines[index] = std::move(line);
    }
    Changed();
}

void TStringListEx::Delete(std::size_t index) {
    CheckListIndex(index, Count());
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(index));
    Changed();
}

std::optional<std::size_t> TStringListEx::IndexOf(std::wstring_view line) const {
    const auto same = [&](std::wstring_view other) { return CompareStrings(other, line) == 0; };
    const auto place = FSorted ? SortedPlace(line) : std::ranges::find_if(FLines, same);
    // SortedPlace gives the first line that is not less, which may be a different one or the end,
    // so equality still has to be tested.
    if (place == FLines.end() || !same(*place))
        return std::nullopt;
    return static_cast<std::size_t>(place - FLines.begin());
}

std::optional<std::size_t> TStringListEx::IndexOfName(std::wstring_view name) const {
    // Even a sorted list is walked from the start here, because its order is that of whole lines;
    // the first match wins.
    for (std::size_t index = 0; index < FLines.size(); ++index) {
        const std::optional<TNameValue> pair = SplitNameValue(FLines[index]);
        if (pair && CompareStrings(pair->Name, name) == 0)
            return index;
    }
    return std::nullopt;
}

std::wstring_view TStringListEx::Value(std::wstring_view name) const {
    const std::optional<std::size_t> index = IndexOfName(name);
    return index ? ValueOfLine(FLines[*index]) : std::wstring_view();
}

void TStringListEx::SetValue(std::wstring_view name, std::wstring_view value) {
    // Removing a name that no line has does nothing and raises no event.
    if (!value.empty())
        SetStringsValue(*this, name, value);
    else if (const std::optional<std::size_t> index = IndexOfName(name))
        Delete(*index);
}

int TStringListEx::CompareStrings(std::wstring_view a, std::wstring_view b) const {
    return FCaseSensitive ? a.compare(b) : CompareText(a, b);
}

TTexts::const_iterator TStringListEx::SortedPlace(std::wstring_view line) const {
    // The binary search is right only while the lines are sorted by the present CompareStrings,
    // which is why a change of case sensitivity has to sort them again.
    return std::ranges::partition_point(FLines,
                                        [&](std::wstring_view other) { return CompareStrings(other, line) < 0; });
}

void TStringListEx::Insert(std::wstring line) {
    const auto place = FSorted ? SortedPlace(line) : FLines.end();
    // An unsorted list gives the end as the place, so there the line is appended without a
    // comparison.
    if (place == FLines.end() || CompareStrings(*place, line) != 0)
        FLines.insert(place, std::move(line));
}

int TStringValueList::CompareStrings(std::wstring_view a, std::wstring_view b) const {
    // With the equals sign on both, a bare name sorts exactly where its line does, also beside "name!".
    const auto key = [](std::wstring_view line) { return std::wstring(NameOfLine(line)) + L'='; };
    // Values play no part: "imgrect!=1" and a bare "imgrect!" both become "imgrect!=" and compare
    // equal. That is what lets IndexOfName pass a name alone to IndexOf.
    return TStringListEx::CompareStrings(key(a), key(b));
}

void SetStringsValue(TStringListEx& strings, std::wstring_view name, std::wstring_view value) {
    // The line is built before the list changes, since name and value may be views into its lines.
    std::wstring line = Format(L"%s=%s", name, value);
    if (const std::optional<std::size_t> index = strings.IndexOfName(name))
        strings.Put(*index, std::move(line));
    else
        strings.Add(std::move(line));
}

} // namespace vexo
