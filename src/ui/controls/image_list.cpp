#include "ui/controls/image_list.h"

#include "ui/property.h"

namespace vexo {

TChangeLink::~TChangeLink() {
    if (FList)
        FList->UnRegisterChanges(*this);
}

TImageList::~TImageList() {
    Dismantle();
    for (TChangeLink* link : FLinks)
        link->FList = nullptr;
}

const TPropertyTable& TImageList::Properties() const {
    static const TPropertyTable table = TProperties<TImageList>(L"TImageList", TComponent::Properties());
    return table;
}

void TImageList::AddIcon(const TIcon& icon) {
    FIcons.emplace_back(std::make_unique<TIcon>())->Assign(&icon);
    Changed();
}

void TImageList::Clear() {
    FIcons.clear();
    Changed();
}

void TImageList::RegisterChanges(TChangeLink& link) {
    if (link.FList)
        link.FList->UnRegisterChanges(link);
    FLinks.push_back(&link);
    link.FList = this;
}

void TImageList::UnRegisterChanges(TChangeLink& link) {
    if (std::erase(FLinks, &link) != 0)
        link.FList = nullptr;
}

void TImageList::Changed() {
    for (const TChangeLink* link : std::vector(FLinks))
        link->OnChange(*this);
}

} // namespace vexo
