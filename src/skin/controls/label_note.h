#pragma once

#include "ui/collection.h"
#include "ui/controls/label.h"

#include <string>

namespace vexo {

class TLabelItem final : public TCollectionItem {
public:
    explicit TLabelItem(TCollection& collection);

    const TPropertyTable& Properties() const override;
    std::wstring DisplayName() const override { return Text; }

    std::wstring Text;
    std::wstring Name;

protected:
    // Copies only the text.
    void AssignTo(TPersistent& destination) const override;
};

using TLabelCollection = TCollectionOf<TLabelItem>;

// A label that keeps several named texts and shows one of them. It starts out with the caption that its form gave it.
class TLabelNote : public TLabel {
public:
    using TLabel::TLabel;

    const TPropertyTable& Properties() const override;

    TLabelCollection& Items() { return FItems; }
    // The setters ignore an index or a name that no item has.
    int TextIndex() const { return FTextIndex; }
    void SetTextIndex(int index);
    std::wstring NameIndex() const { return FItems.IsValidIndex(FTextIndex) ? FItems[FTextIndex].Name : L""; }
    void SetNameIndex(std::wstring_view name);

private:
    TLabelCollection FItems{this};
    int FTextIndex = -1;
};

} // namespace vexo
