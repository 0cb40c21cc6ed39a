#pragma once

#include "base/event.h"
#include "base/scope.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace vexo {

// A registry in which a key may occur more than once. It never locks by itself: threads that share one hold Lock()
// around every use.
template <typename TKey, typename TData, typename THasher>
class TBaseHash : TPinned {
public:
    explicit TBaseHash(std::size_t bucketCount) : FItems(bucketCount) {}
    ~TBaseHash() { Clear(); }

    // Fired for every item that has left.
    TEvent<const TKey&, TData&> OnRemove;

    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(FMutex); }

    std::size_t Count() const { return FItems.size(); }
    TData& Add(TKey key, TData data) { return FItems.emplace(std::move(key), std::move(data))->second; }

    // Null when there is none. The data stays in its place until it is removed.
    const TData* Find(const TKey& key) const { return DataAt(FItems.find(key)); }
    const TData* Find(const TKey& key, const TData& data) const { return DataAt(Locate(key, data)); }

    TData ValueOf(const TKey& key, TData fallback = {}) const {
        const TData* data = Find(key);
        return data ? *data : fallback;
    }

    // Each removes one item, and says whether there was one.
    bool Remove(const TKey& key) { return Delete(FItems.find(key)); }
    bool Remove(const TKey& key, const TData& data) { return Delete(Locate(key, data)); }

    void Clear() {
        while (!FItems.empty())
            Delete(FItems.begin());
    }

private:
    using TItems = std::unordered_multimap<TKey, TData, THasher>;
    using TPosition = typename TItems::const_iterator;

    TPosition Locate(const TKey& key, const TData& data) const {
        const auto [first, last] = FItems.equal_range(key);
        const auto found = std::find_if(first, last, [&](const auto& item) { return item.second == data; });
        return found == last ? FItems.end() : found;
    }

    const TData* DataAt(TPosition position) const { return position == FItems.end() ? nullptr : &position->second; }

    bool Delete(TPosition position) {
        if (position == FItems.end())
            return false;
        const auto item = FItems.extract(position);
        OnRemove(item.key(), item.mapped());
        return true;
    }

    TItems FItems;
    mutable std::recursive_mutex FMutex;
};

constexpr std::uint32_t HashOf(std::wstring_view name) {
    std::uint32_t hash = 0;
    for (const wchar_t unit : name)
        hash = std::rotl(hash, 2) ^ static_cast<std::uint32_t>(unit);
    return hash;
}

struct TNameHasher {
    std::size_t operator()(std::wstring_view name) const { return HashOf(name); }
};

// Keyed by a pointer, a handle or a number.
template <typename TKey, typename TData>
using TPointerHash = TBaseHash<TKey, TData, std::hash<TKey>>;

// Keyed by text, in which case matters.
template <typename TData>
using TStringHash = TBaseHash<std::wstring, TData, TNameHasher>;

} // namespace vexo
