#include "ui/controls/popup_menu.h"

#include "base/handle.h"
#include "ui/application.h"
#include "ui/form_reader.h"
#include "ui/property.h"

namespace vexo {

const TPropertyTable& TMenuItem::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TMenuItem>(L"TMenuItem", TComponent::Properties())
        .Add(L"Caption", &TMenuItem::FCaption)
        .Add(L"Enabled", &TMenuItem::FEnabled).Default(true)
        .Event(L"OnClick", &TMenuItem::OnClick);
    // clang-format on
    return table;
}

void TMenuItem::Notification(TComponent& removed) {
    TComponent::Notification(removed);
    if (&removed == FMenu)
        FMenu = nullptr;
}

void TMenuItem::ReadState(TFormReader& reader) {
    if (auto* menu = dynamic_cast<TPopupMenu*>(reader.Parent()))
        menu->Add(*this);
    TComponent::ReadState(reader);
}

const TPropertyTable& TPopupMenu::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TPopupMenu>(L"TPopupMenu", TComponent::Properties())
        .Event(L"OnPopup", &TPopupMenu::OnPopup);
    // clang-format on
    return table;
}

void TPopupMenu::Add(TMenuItem& item) {
    FItems.push_back(&item);
    item.FMenu = this;
    FreeNotification(item);
}

void TPopupMenu::Notification(TComponent& removed) {
    TComponent::Notification(removed);
    std::erase(FItems, &removed);
}

void TPopupMenu::Popup(TPoint screenPoint) {
    OnPopup(*this);
    if (FItems.empty())
        return;

    // An item's command is its index plus one; 0 is no choice.
    const TUniqueHandle<HMENU, DestroyMenu> menu(CreatePopupMenu());
    UINT_PTR command = 0;
    for (const TMenuItem* item : FItems) {
        const UINT kind = item->Caption() == L"-" ? MF_SEPARATOR : MF_STRING;
        AppendMenuW(menu.Get(), kind | (item->Enabled() ? MF_ENABLED : MF_GRAYED), ++command, item->Caption().c_str());
    }
    const auto chosen = static_cast<std::size_t>(TrackPopupMenuEx(
        menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, Application().Handle(), nullptr));
    if (chosen > 0 && chosen <= FItems.size())
        FItems[chosen - 1]->OnClick(*FItems[chosen - 1]);
}

} // namespace vexo
