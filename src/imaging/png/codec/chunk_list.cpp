#include "imaging/png/codec/chunk_list.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace vexo {
namespace {

using TChunkClasses = std::map<std::string, TChunkFactory, std::less<>>;

template <typename... T>
TChunkClasses ChunkClasses() {
    return {{std::string(T::kName), []() -> std::unique_ptr<TChunk> { return std::make_unique<T>(); }}...};
}

TChunkClasses& ChunkClassRegistry() {
    static TChunkClasses registry = ChunkClasses<TChunkIEND, TChunkIHDR, TChunkIDAT, TChunkPLTE, TChunkgAMA, TChunktRNS,
                                                 TChunkpHYs, TChunktIME, TChunktEXt, TChunkzTXt>();
    return registry;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void RegisterChunkClass(std::string_view name, TChunkFactory factory) {
    ChunkClassRegistry()[std::string(name)] = factory;
}

std::unique_ptr<TChunk> CreateChunkByName(std::string_view name) {
    if (const auto known = ChunkClassRegistry().find(name); known != ChunkClassRegistry().end())
        return known->second();
    if (IsCriticalChunk(name)) {
        const TByteView letters = AsBytes(name);
        RaiseError<EPNGUnknownCriticalChunk>(L"This \"Portable Network Graphics\" image contains an unknown critical "
                                             L"part which could not be decoded.:" +
                                             std::wstring(letters.begin(), letters.end()));
    }
    return std::make_unique<TChunk>(name);
}

bool IsCriticalChunk(std::string_view name) {
    constexpr char kAncillaryBit = 0x20;
    return !name.empty() && name.front() != 0 && (name.front() & kAncillaryBit) == 0;
}

TPNGList::TPNGList(const TPNGList& other) {
    for (const auto& chunk : other)
        Append(chunk->Clone());
}

TPNGList& TPNGList::operator=(TPNGList other) {
    FItems = std::move(other.FItems);
    return *this;
}

TChunk& TPNGList::Append(std::unique_ptr<TChunk> chunk) {
    return *FItems.emplace_back(std::move(chunk));
}

TChunk& TPNGList::Insert(std::unique_ptr<TChunk> chunk) {
    const std::string_view name = chunk->Name();
    if (IsOneOf(name, {TChunkIHDR::kName, TChunkIDAT::kName, TChunkPLTE::kName, TChunkIEND::kName}) ||
        (IsOneOf(name, {TChunkgAMA::kName, TChunktRNS::kName, TChunkpHYs::kName}) && Find(name) != end()))
        RaiseError<EPngError>(
            L"The program tried to add a existent critical chunk to the current image which is not allowed.");
    if (Find(TChunkIHDR::kName) == end() || Find(TChunkIEND::kName) == end())
        RaiseError<EPngError>(L"It's not allowed to add a new chunk because the current image is invalid.");
    return **FItems.insert(PlaceFor(name), std::move(chunk));
}

TPNGList::TItems::const_iterator TPNGList::Find(std::string_view name) const {
    return std::ranges::find(FItems, name, [](const auto& chunk) -> std::string_view { return chunk->Name(); });
}

TPNGList::TItems::const_iterator TPNGList::PlaceFor(std::string_view name) const {
    if (name == TChunktRNS::kName) {
        if (const auto palette = Find(TChunkPLTE::kName); palette != end())
            return std::next(palette);
        if (const auto imageData = Find(TChunkIDAT::kName); imageData != end())
            return imageData;
    }
    if (IsOneOf(name, {TChunkgAMA::kName, TChunkpHYs::kName, TChunktRNS::kName}))
        return std::next(Find(TChunkIHDR::kName));
    return Find(TChunkIEND::kName);
}

} // namespace vexo
