#pragma once

#include "base/event.h"
#include "base/exception.h"
#include "base/scope.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vexo {

class EListError : public Exception {
public:
    using Exception::Exception;
};

// Throws EListError for an index beyond the end.
void CheckListIndex(std::size_t index, std::size_t count);

enum class TDuplicates { dupIgnore, dupAccept, dupError };

// Pointer-sized keys in ascending order, each with a number. Where a call is given that number too, only an item that
// has both counts as a match. The list has no lock; its owner guards it.
class TPointerQuick : TPinned {
public:
    struct TItem {
        std::intptr_t Key = 0;
        int Data = 0;
    };

    ~TPointerQuick() { Clear(); }

    TDuplicates Duplicates = TDuplicates::dupIgnore;
    TEvent<const TItem&> OnDelete;

    std::size_t Count() const { return FItems.size(); }
    std::intptr_t Key(std::size_t index) const;
    std::vector<TItem>::const_iterator begin() const { return FItems.begin(); }
    std::vector<TItem>::const_iterator end() const { return FItems.end(); }

    std::optional<std::size_t> IndexOfKey(std::intptr_t key, std::optional<int> data = {}) const;
    // The position of the new item, or of the match that Duplicates said to keep.
    std::size_t Add(std::intptr_t key, std::optional<int> data = {});
    // The position that the item had.
    std::optional<std::size_t> Remove(std::intptr_t key, std::optional<int> data = {});
    void Clear();

private:
    struct TPlace {
        std::size_t Index;
        bool Found;
    };

    TPlace Find(std::intptr_t key, std::optional<int> data) const;
    void Delete(std::size_t index);

    std::vector<TItem> FItems;
};

} // namespace vexo
