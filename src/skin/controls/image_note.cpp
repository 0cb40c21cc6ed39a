#include "skin/controls/image_note.h"

#include "base/exception.h"
#include "base/format.h"
#include "ui/property.h"

namespace vexo {

TPictureItem::TPictureItem(TCollection& collection)
    : TCollectionItem(collection), Name(Format(L"Picture_%d", Index())) {
    Picture.OnChange = [this](TPersistent&) { Changed(); };
}

const TPropertyTable& TPictureItem::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TPictureItem>(L"TPictureItem", TCollectionItem::Properties())
        .Add(L"Name", &TPictureItem::Name)
        .Object(L"Picture", &TPictureItem::Picture);
    // clang-format on
    return table;
}

void TPictureItem::AssignTo(TPersistent& destination) const {
    auto* item = dynamic_cast<TPictureItem*>(&destination);
    if (!item)
        return TCollectionItem::AssignTo(destination);
    item->Name = Name;
    item->Picture.Assign(&Picture);
}

template <typename TImageClass>
const TPropertyTable& TPictureNote<TImageClass>::Properties() const {
    using T = TPictureNote;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TPictureNote", TImageClass::Properties())
        .Object(L"Items", &T::FItems).StoredIf([](const T& note) { return note.FItems.Count() > 0; })
        .Add(L"ImageIndex", &T::ImageIndex, &T::SetImageIndex).Default(-1)
        .Add(L"Locked", &T::Locked, &T::SetLocked);
    // clang-format on
    return table;
}

template <typename TImageClass>
void TPictureNote<TImageClass>::Loaded() {
    TImageClass::Loaded();
    SetLocked(Locked()); // The bounds may have come after the lock.
}

template <typename TImageClass>
void TPictureNote<TImageClass>::Resize() {
    TImageClass::Resize();
    if (this->IsDesigning())
        RestoreLockedBounds();
}

template <typename TImageClass>
void TPictureNote<TImageClass>::Select(int index) {
    FImageIndex = index;
    if (!this->IsLoading())
        this->Picture().Assign(FItems.IsValidIndex(index) ? &FItems[index].Picture : nullptr);
}

template class TPictureNote<TImage>;
template class TPictureNote<TRdImage>;

const TPropertyTable& TImageNote::Properties() const {
    static const TPropertyTable table = TProperties<TImageNote>(L"TImageNote", TPictureNote::Properties());
    return table;
}

void TImageNote::SetImageIndex(int index) {
    if (IsLoading() || index == -1 || Items().IsValidIndex(index))
        Guarded([&] { Select(index); });
}

TRdImageNote::TRdImageNote(TComponent* owner) : TPictureNote(owner) {
    Items().OnChange = [this](const TCollectionItem* item) { ItemChanged(item); };
}

const TPropertyTable& TRdImageNote::Properties() const {
    static const TPropertyTable table = TProperties<TRdImageNote>(L"TRdImageNote", TPictureNote::Properties())
                                            .Event(L"OnItemChanged", &TRdImageNote::OnItemChanged);
    return table;
}

void TRdImageNote::Loaded() {
    TPictureNote::Loaded();
    if (Items().IsValidIndex(ImageIndex()))
        Select(ImageIndex());
}

void TRdImageNote::ItemChanged(const TCollectionItem* item) {
    if (Items().IsValidIndex(ImageIndex()) && (!item || item->Index() == ImageIndex()))
        Select(ImageIndex());
    OnItemChanged(*this);
}

} // namespace vexo
