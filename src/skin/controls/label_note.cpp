#include "skin/controls/label_note.h"

#include "base/format.h"
#include "ui/property.h"

namespace vexo {

TLabelItem::TLabelItem(TCollection& collection) : TCollectionItem(collection), Text(Format(L"Text_%d", Index())) {}

const TPropertyTable& TLabelItem::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TLabelItem>(L"TLabelItem", TCollectionItem::Properties())
        .Add(L"Text", &TLabelItem::Text)
        .Add(L"Name", &TLabelItem::Name);
    // clang-format on
    return table;
}

void TLabelItem::AssignTo(TPersistent& destination) const {
    if (auto* item = dynamic_cast<TLabelItem*>(&destination))
        item->Text = Text;
    else
        TCollectionItem::AssignTo(destination);
}

const TPropertyTable& TLabelNote::Properties() const {
    using T = TLabelNote;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TLabelNote", TLabel::Properties())
        .Object(L"Items", &T::Items)
        .Add(L"TextIndex", &T::TextIndex, &T::SetTextIndex).Default(-1)
        .Add(L"NameIndex", &T::NameIndex, &T::SetNameIndex).NotStored();
    // clang-format on
    return table;
}

void TLabelNote::SetTextIndex(int index) {
    if (IsLoading()) {
        FTextIndex = index;
    } else if (FItems.IsValidIndex(index)) {
        FTextIndex = index;
        SetCaption(FItems[index].Text);
    }
}

void TLabelNote::SetNameIndex(std::wstring_view name) {
    for (const TLabelItem& item : FItems.Items()) {
        if (item.Name == name)
            return SetTextIndex(item.Index());
    }
}

} // namespace vexo
