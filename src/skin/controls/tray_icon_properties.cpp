#include "skin/controls/tray_icon.h"

#include "skin/controls/image_note.h"
#include "ui/controls/popup_menu.h"
#include "ui/property.h"

namespace vexo {

const TPropertyTable& TCCTrayIcon::Properties() const {
    using T = TCCTrayIcon;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TCCTrayIcon", TComponent::Properties())
        .Add(L"Animate", &T::Animate, &T::SetAnimate)
        .Add(L"Enabled", &T::Enabled, &T::SetEnabled).Default(true)
        .Add(L"HideOnMinimize", &T::HideOnMinimize).Default(true)
        .Add(L"HideOnStartup", &T::HideOnStartup)
        .Add(L"Hint", &T::Hint, &T::SetHint)
        .Object(L"Icon", &T::Icon)
        .Add(L"IconIndex", &T::IconIndex, &T::SetIconIndex)
        .Reference(L"IconList", &T::IconList, &T::SetIconList)
        .Reference(L"Images", &T::Images, &T::SetImages)
        .Add(L"Interval", &T::Interval, &T::SetInterval).Default(1000)
        .Reference(L"PopupMenu", &T::PopupMenu, &T::SetPopupMenu)
        .Add(L"PopupMenuOn", &T::PopupMenuOn).Default(TCCTrayIconClicks::ticRightClickUp)
        .Add(L"RestoreOn", &T::RestoreOn).Default(TCCTrayIconClicks::ticLeftDblClick)
        .Event(L"OnBalloonHintClick", &T::OnBalloonHintClick)
        .Event(L"OnBalloonHintClose", &T::OnBalloonHintClose)
        .Event(L"OnBalloonHintHide", &T::OnBalloonHintHide)
        .Event(L"OnEndSession", &T::OnEndSession)
        .Event(L"OnLButtonDblClick", &T::OnLButtonDblClick)
        .Event(L"OnLButtonDown", &T::OnLButtonDown)
        .Event(L"OnLButtonUp", &T::OnLButtonUp)
        .Event(L"OnMinimizeApp", &T::OnMinimizeApp)
        .Event(L"OnMouseMove", &T::OnMouseMove)
        .Event(L"OnQueryEndSession", &T::OnQueryEndSession)
        .Event(L"OnRButtonDblClick", &T::OnRButtonDblClick)
        .Event(L"OnRButtonDown", &T::OnRButtonDown)
        .Event(L"OnRButtonUp", &T::OnRButtonUp)
        .Event(L"OnRestoreApp", &T::OnRestoreApp)
        .Event(L"OnTrayHintClose", &T::OnTrayHintClose)
        .Event(L"OnTrayHintOpen", &T::OnTrayHintOpen);
    // clang-format on
    return table;
}

} // namespace vexo
