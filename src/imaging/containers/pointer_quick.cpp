/*
 * Keeps items in one vector, ordered by key and, among equal keys, by number. Lookup, insertion
 * and removal all take their position from the binary search in Find, which relies on that order.
 * Items leave only through Delete, which raises OnDelete for each of them, also while the list is
 * cleared or destroyed. An index holds good only until the next insertion or removal.
 */
#include "imaging/containers/pointer_quick.h"

#include "base/format.h"

#include <algorithm>
#include <compare>

namespace vexo {

void CheckListIndex(std::size_t index, std::size_t count) {
    if (index >= count)
        throw EListError(Format(L"List index out of bounds (%d)", index));
}

std::intptr_t TPointerQuick::Key(std::size_t index) const {
    CheckListIndex(index, Count());
    return FItems[index].Key;
}

std::optional<std::size_t> TPointerQuick::IndexOfKey(std::intptr_t key, std::optional<int> data) const {
    const TPlace place = Find(key, data);
    return place.Found ? std::optional(place.Index) : std::nullopt;
}

std::size_t TPointerQuick::Add(std::intptr_t key, std::optional<int> data) {
    const TPlace place = Find(key, data);
    // With dupAccept a match passes both tests, and its twin goes in beside it.
    if (place.Found && Duplicates == TDuplicates::dupIgnore)
        return place.Index;
    if (place.Found && Duplicates == TDuplicates::dupError)
        throw EListError(Format(L"List does not allow duplicates ($0%x)", static_cast<std::uintptr_t>(key)));
    // The place of a key alone could put the new item's zero out of order among the numbers of its twins.
    const TItem item{key, data.value_or(0)};
    const std::size_t index = Find(item.Key, item.Data).Index;
    FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(index), item);
    return index;
}

std::optional<std::size_t> TPointerQuick::Remove(std::intptr_t key, std::optional<int> data) {
    const std::optional<std::size_t> index = IndexOfKey(key, data);
    if (index)
        Delete(*index);
    return index;
}

void TPointerQuick::Clear() {
    while (!FItems.empty())
        Delete(FItems.size() - 1);
}

TPointerQuick::TPlace TPointerQuick::Find(std::intptr_t key, std::optional<int> data) const {
    const auto compare = [&](const TItem& item) {
        // Given the items (5,1) and (5,3), key 5 alone finds index 0, while key 5 with the number
        // 2 gives index 1 as not found, which is where (5,2) belongs.
        return item.Key == key && data ? item.Data <=> *data : item.Key <=> key;
    };
    const auto place =
        std::ranges::partition_point(FItems, [&](const TItem& item) { return std::is_lt(compare(item)); });
    return {static_cast<std::size_t>(place - FItems.begin()), place != FItems.end() && std::is_eq(compare(*place))};
}

void TPointerQuick::Delete(std::size_t index) {
    // Copied and erased before the event, so that the handler gets an item that stays valid and
    // sees a list without it.
    const TItem item = FItems[index];
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(index));
    OnDelete(item);
}

} // namespace vexo
