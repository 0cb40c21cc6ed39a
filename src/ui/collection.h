#pragma once

#include "ui/persistent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexo {

class TCollection;

// An entry of a collection, which owns it. It joins the collection after its constructor has run.
class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection& collection) : FCollection(collection) {}

    TCollection& Collection() const { return FCollection; }
    // During construction, the index that it is about to get.
    int Index() const;
    virtual void SetIndex(int index);
    virtual std::wstring DisplayName() const { return std::wstring(ClassName()); }

protected:
    // Tells the collection that this item is different now.
    void Changed();

private:
    TCollection& FCollection;
};

// A list of items that a form stores as <item ... end>. Derive from TCollectionOf.
class TCollection : public TPersistent {
public:
    explicit TCollection(TPersistent* owner) : FOwner(owner) {}

    TPersistent* GetOwner() const { return FOwner; }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }
    // Throws std::out_of_range.
    TCollectionItem& Item(int index) const { return *FItems.at(static_cast<std::size_t>(index)); }

    TCollectionItem& AddItem();
    void Delete(int index);
    void Clear();
    // Copies item by item; null clears.
    void Assign(const TPersistent* source) override;

    // Changes between the two are reported once, at the end.
    void BeginUpdate() { ++FUpdateCount; }
    virtual void EndUpdate();
    // The same for the changes that a function makes. When it throws, nothing is reported.
    void Batch(const std::function<void()>& changes);
    bool IsUpdating() const { return FUpdateCount > 0; }

protected:
    virtual std::unique_ptr<TCollectionItem> MakeItem() = 0;
    // One item changed or, given null, the list itself.
    virtual void Update(TCollectionItem* /*item*/) {}

private:
    friend class TCollectionItem;

    void Changed(TCollectionItem* item);

    TPersistent* FOwner;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
    int FUpdateCount = 0;
};

template <typename TItem>
class TCollectionOf : public TCollection {
public:
    using TCollection::TCollection;

    TItem& Add() { return static_cast<TItem&>(AddItem()); }
    TItem& GetItem(int index) const { return static_cast<TItem&>(Item(index)); }
    TItem& operator[](int index) const { return GetItem(index); }

    // For loops: for (TItem& item : collection.Items()).
    std::vector<std::reference_wrapper<TItem>> Items() const {
        std::vector<std::reference_wrapper<TItem>> items;
        items.reserve(static_cast<std::size_t>(Count()));
        for (int index = 0; index < Count(); ++index)
            items.emplace_back(GetItem(index));
        return items;
    }

protected:
    std::unique_ptr<TCollectionItem> MakeItem() override { return std::make_unique<TItem>(*this); }
};

} // namespace vexo
