#pragma once

#include "imaging/png/codec/chunks.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vexo {

using TChunkFactory = std::unique_ptr<TChunk> (*)();

// The classes of chunks.h are known from the start. Others must be registered before a second thread runs.
void RegisterChunkClass(std::string_view name, TChunkFactory factory);
// Throws EPNGUnknownCriticalChunk for an unknown chunk that a reader may not pass over.
std::unique_ptr<TChunk> CreateChunkByName(std::string_view name);
// Whether a reader needs the chunk to make sense of the picture. The case of its first letter tells.
bool IsCriticalChunk(std::string_view name);

// The chunks of one picture in file order. It owns them, and a copy of the list has copies of them.
class TPNGList {
public:
    using TItems = std::vector<std::unique_ptr<TChunk>>;

    TPNGList() = default;
    TPNGList(const TPNGList& other);
    TPNGList(TPNGList&&) = default;
    TPNGList& operator=(TPNGList other);

    bool Empty() const { return FItems.empty(); }
    TItems::const_iterator begin() const { return FItems.begin(); }
    TItems::const_iterator end() const { return FItems.end(); }

    // The first chunk of a class or of one derived from it, or null.
    template <typename T>
    T* FindChunk() const {
        for (const auto& item : FItems) {
            if (auto* chunk = dynamic_cast<T*>(item.get()))
                return chunk;
        }
        return nullptr;
    }

    // Adds an ancillary chunk to a complete picture, in the place where PNG wants it. Throws EPngError for a critical
    // chunk, and for a second one of a kind that must be unique.
    template <typename T>
    T& AddChunk() {
        return static_cast<T&>(Insert(std::make_unique<T>()));
    }

    // For those who read or build a picture, and so know the order.
    TChunk& Append(std::unique_ptr<TChunk> chunk);

private:
    TChunk& Insert(std::unique_ptr<TChunk> chunk);
    TItems::const_iterator Find(std::string_view name) const;
    TItems::const_iterator PlaceFor(std::string_view name) const;

    TItems FItems;
};

} // namespace vexo
