#include "ui/collection.h"

#include "base/scope.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vexo {

int TCollectionItem::Index() const {
    const auto& items = FCollection.FItems;
    return static_cast<int>(std::ranges::find(items, this, &std::unique_ptr<TCollectionItem>::get) - items.begin());
}

void TCollectionItem::SetIndex(int index) {
    const int current = Index();
    if (index == current)
        return;
    if (!FCollection.IsValidIndex(index))
        throw std::out_of_range("List index out of bounds");

    const auto first = FCollection.FItems.begin();
    if (index < current)
        std::rotate(first + index, first + current, first + current + 1);
    else
        std::rotate(first + current, first + current + 1, first + index + 1);
    FCollection.Changed(nullptr);
}

void TCollectionItem::Changed() {
    if (FCollection.IsValidIndex(Index()))
        FCollection.Changed(this);
}

TCollectionItem& TCollection::AddItem() {
    TCollectionItem& item = *FItems.emplace_back(MakeItem());
    Changed(nullptr);
    return item;
}

void TCollection::Delete(int index) {
    const auto doomed = std::move(FItems.at(static_cast<std::size_t>(index)));
    FItems.erase(FItems.begin() + index);
    Changed(nullptr);
}

void TCollection::Clear() {
    if (!std::exchange(FItems, {}).empty())
        Changed(nullptr);
}

void TCollection::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TCollection*>(source);
    if (source && !other)
        return TPersistent::Assign(source);
    if (other == this)
        return;
    Batch([&] {
        Clear();
        for (int index = 0; other && index < other->Count(); ++index)
            AddItem().Assign(&other->Item(index));
    });
}

void TCollection::EndUpdate() {
    --FUpdateCount;
    Changed(nullptr);
}

void TCollection::Batch(const std::function<void()>& changes) {
    {
        const TScopedValue updating(FUpdateCount, FUpdateCount + 1);
        changes();
    }
    BeginUpdate();
    EndUpdate();
}

void TCollection::Changed(TCollectionItem* item) {
    if (!IsUpdating())
        Update(item);
}

} // namespace vexo
