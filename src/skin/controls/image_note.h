#pragma once

// Images that keep several named pictures and show one of them.

#include "skin/controls/rd_image.h"
#include "ui/collection.h"
#include "ui/controls/image.h"

#include <optional>
#include <string>

namespace vexo {

class TPictureItem final : public TCollectionItem {
public:
    explicit TPictureItem(TCollection& collection);

    const TPropertyTable& Properties() const override;
    std::wstring DisplayName() const override { return Name; }

    std::wstring Name;
    TPicture Picture;

protected:
    void AssignTo(TPersistent& destination) const override;
};

class TPictureCollection final : public TCollectionOf<TPictureItem> {
public:
    using TCollectionOf::TCollectionOf;

    // With the item whose picture changed, or null when the list did.
    TEvent<const TCollectionItem*> OnChange;

protected:
    void Update(TCollectionItem* item) override { OnChange(item); }
};

// What the two kinds of note have in common, on top of their kind of image.
template <typename TImageClass>
class TPictureNote : public TImageClass {
public:
    using TImageClass::TImageClass;

    const TPropertyTable& Properties() const override;

    TPictureCollection& Items() { return FItems; }
    int ImageIndex() const { return FImageIndex; }
    // While the form is being read, the index is only stored.
    virtual void SetImageIndex(int index) = 0;

    // A locked note remembers its bounds, and keeps them while it is being designed.
    bool Locked() const { return FLockedBounds.has_value(); }
    void SetLocked(bool locked) { FLockedBounds = locked ? std::optional(this->BoundsRect()) : std::nullopt; }
    void RestoreLockedBounds() { this->SetBoundsRect(FLockedBounds.value_or(this->BoundsRect())); }

protected:
    void Loaded() override;
    void Resize() override;
    // An index without an item shows nothing.
    void Select(int index);

private:
    TPictureCollection FItems{this};
    int FImageIndex = -1;
    std::optional<TRect> FLockedBounds;
};

// The plain kind. It starts out with the picture that its form gave it, and refuses an index that has no item, but -1.
class TImageNote : public TPictureNote<TImage> {
public:
    using TPictureNote::TPictureNote;

    const TPropertyTable& Properties() const override;
    void SetImageIndex(int index) override;
};

// The skinned kind, which always shows what its index and its items say.
class TRdImageNote : public TPictureNote<TRdImage> {
public:
    explicit TRdImageNote(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void SetImageIndex(int index) override { Select(index); }

    TNotifyEvent OnItemChanged;

protected:
    void Loaded() override;

private:
    void ItemChanged(const TCollectionItem* item);
};

} // namespace vexo
