#include "skin/controls/tray_icon.h"

#include "skin/controls/image_note.h"
#include "ui/application.h"
#include "ui/controls/popup_menu.h"
#include "ui/form.h"
#include "ui/screen.h"

#include <iterator>
#include <utility>

namespace vexo {
namespace {

// Broadcast when the shell has started anew, without the icons that it had.
UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

} // namespace

// Hidden but top-level, since a message-only window hears neither broadcasts nor the end of the session.
class TCCTrayIcon::TWindow final : public TWinControl {
public:
    explicit TWindow(TCCTrayIcon& tray) : TWinControl(nullptr), FTray(tray) {}

    void WndProc(TMessage& message) override {
        if (!FTray.TrayWndProc(message))
            TWinControl::WndProc(message);
    }

protected:
    void CreateParams(TCreateParams& params) override {
        params.Style = WS_POPUP;
        params.ExStyle = WS_EX_TOOLWINDOW;
    }

private:
    TCCTrayIcon& FTray;
};

TCCTrayIcon::TCCTrayIcon(TComponent* owner) : TComponent(owner), FWindow(std::make_shared<TWindow>(*this)) {
    FTimer.SetEnabled(false);
    FTimer.OnTimer = [this](TPersistent&) { AnimateTick(); };
    FIcon.OnChange = FChangeLink.OnChange = [this](TPersistent&) { UpdateIcon(); };

    FData.cbSize = sizeof FData;
    FData.hWnd = FWindow->Handle();
    FData.uID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(this));
    FData.uFlags = NIF_MESSAGE | NIF_ICON;
    FData.uCallbackMessage = TrayCallbackMessage;
    // The shell has fewer rights than an elevated program, which would not hear it otherwise.
    ChangeWindowMessageFilterEx(FData.hWnd, TaskbarCreatedMessage(), MSGFLT_ALLOW, nullptr);

    if (!IsDesigning())
        HookApplication();
    UpdateIcon();
}

TCCTrayIcon::~TCCTrayIcon() {
    RemoveIcon();
}

void TCCTrayIcon::Loaded() {
    TComponent::Loaded();
    UpdateIcon();
    if (IsDesigning())
        return;
    if (FEnabled)
        ApplyEnabled();
    if (HideOnStartup) {
        Application().ShowMainForm = false;
        HideApp();
    }
}

void TCCTrayIcon::Notification(TComponent& removed) {
    TComponent::Notification(removed);
    if (&removed == FPopupMenu)
        FPopupMenu = nullptr;
    if (&removed == FIconList)
        FIconList = nullptr;
    // The list has let go of the change link by itself.
    if (&removed == FImages)
        FImages = nullptr;
}

void TCCTrayIcon::SetEnabled(bool value) {
    if (std::exchange(FEnabled, value) != value && !IsDesigning() && !IsLoading())
        ApplyEnabled();
}

void TCCTrayIcon::ApplyEnabled() {
    // The shell refuses to add an icon that it still has.
    RemoveIcon();
    if (FEnabled) {
        FData.uVersion = OnTrayHintOpen || OnTrayHintClose ? NOTIFYICON_VERSION_4 : NOTIFYICON_VERSION;
        FEnabled = FAdded = Shell_NotifyIconW(NIM_ADD, &FData);
        if (FAdded && !Shell_NotifyIconW(NIM_SETVERSION, &FData))
            FData.uVersion = 0;
    }
    HookApplication();
}

void TCCTrayIcon::RemoveIcon() {
    if (std::exchange(FAdded, false))
        Shell_NotifyIconW(NIM_DELETE, &FData);
}

void TCCTrayIcon::SetHint(std::wstring_view value) {
    if (FHint == value)
        return;
    FHint = value;
    FData.szTip[FHint.copy(FData.szTip, std::size(FData.szTip) - 1)] = 0;
    // The flag goes only afterwards, or the shell would keep the old hint.
    FData.uFlags |= NIF_TIP;
    UpdateIcon();
    if (FHint.empty())
        FData.uFlags &= ~NIF_TIP;
}

void TCCTrayIcon::SetIconList(TImageNote* list) {
    FIconList = list;
    if (list)
        FreeNotification(*list);
}

void TCCTrayIcon::SetIconIndex(int index) {
    FIconIndex = index;
    UpdateIcon();
}

void TCCTrayIcon::SetImages(TImageList* list) {
    if (FImages)
        FImages->UnRegisterChanges(FChangeLink);
    FImages = list;
    if (list) {
        list->RegisterChanges(FChangeLink);
        FreeNotification(*list);
    }
    UpdateIcon();
}

void TCCTrayIcon::SetPopupMenu(TPopupMenu* menu) {
    FPopupMenu = menu;
    if (menu)
        FreeNotification(*menu);
}

// Null when the list has some other picture at the index.
const TIcon* TCCTrayIcon::ChooseIcon() {
    if (FIconList) {
        const TPictureCollection& items = FIconList->Items();
        if (!items.IsValidIndex(FIconIndex))
            FIconIndex = 0;
        if (items.Count() > 0)
            return dynamic_cast<const TIcon*>(items[FIconIndex].Picture.Graphic());
    }
    return FIcon.Empty() ? &Application().Icon() : &FIcon;
}

void TCCTrayIcon::UpdateIcon() {
    if (IsLoading())
        return;
    if (const TIcon* icon = ChooseIcon()) {
        FCurrentIcon.Assign(icon);
    } else if (!FReportingPicture) {
        // The box's own message loop goes on animating, and would otherwise open a box in a box every tick.
        const TScopedValue reporting(FReportingPicture, true);
        MessageBoxW(nullptr, L"All picture in TCCTrayIcon.IconList must be TIcon!", L"PCCTrayIcon", MB_OK);
    }
    FData.hIcon = FCurrentIcon.Handle();
    if (FAdded)
        Shell_NotifyIconW(NIM_MODIFY, &FData);
}

void TCCTrayIcon::AnimateTick() {
    if (IsDesigning())
        return;
    if (FIconList)
        SetIconIndex(FIconIndex + 1);
    else if (FImages)
        SetIconIndex(FIconIndex + 1 < FImages->Count() ? FIconIndex + 1 : 0);
}

void TCCTrayIcon::ShowPopup() {
    if (!FPopupMenu)
        return;
    const TPoint cursor = TScreen::CursorPos();
    // A menu closes at a click elsewhere only if its program is in front, and opens again only after another message.
    if (auto* form = dynamic_cast<TForm*>(Owner()))
        SetForegroundWindow(form->Handle());
    const TScopedValue showing(FPopupShowing, true);
    FPopupMenu->Popup(cursor);
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

void TCCTrayIcon::HideApp() {
    ShowWindow(Application().Handle(), SW_HIDE);
}

void TCCTrayIcon::ShowApp() {
    TApplication& application = Application();
    ShowWindow(application.Handle(), SW_RESTORE);
    SetForegroundWindow(application.Handle());
    if (!std::exchange(application.ShowMainForm, true) && application.MainForm())
        application.MainForm()->SetVisible(true);
}

void TCCTrayIcon::HookApplication() {
    const std::weak_ptr<TWindow> alive = FWindow;
    Application().OnMinimize = [this, alive](TPersistent&) {
        if (!alive.expired() && !FMinimizing)
            MinimizeToTray();
    };
    Application().OnRestore = [this, alive](TPersistent&) {
        if (!alive.expired() && !FRestoring)
            RestoreFromTray();
    };
}

void TCCTrayIcon::MinimizeToTray() {
    const TScopedValue minimizing(FMinimizing, true);
    Application().Minimize();
    if (FEnabled && HideOnMinimize)
        HideApp();
    OnMinimizeApp(*this);
}

void TCCTrayIcon::RestoreFromTray() {
    if (FPopupShowing)
        return;
    const TScopedValue restoring(FRestoring, true);
    Application().Restore();
    if (FEnabled)
        ShowApp();
    OnRestoreApp(*this);
}

bool TCCTrayIcon::TrayWndProc(TMessage& message) {
    if (message.Msg == WM_QUERYENDSESSION) {
        bool allowed = true;
        OnQueryEndSession(*this, allowed);
        message.Result = allowed;
    } else if (message.Msg == WM_ENDSESSION) {
        OnEndSession(*this);
        if (message.WParam != FALSE)
            RemoveIcon();
    } else if (message.Msg == TrayCallbackMessage) {
        HandleNotification(message);
    } else if (message.Msg == TaskbarCreatedMessage()) {
        if (FEnabled && !IsDesigning() && !IsLoading())
            ApplyEnabled();
    } else {
        return false;
    }
    return true;
}

void TCCTrayIcon::HandleNotification(const TMessage& message) {
    using enum TCCTrayIconClicks;
    switch (LOWORD(message.LParam)) {
    case WM_MOUSEMOVE: {
        // Only version 4 tells the position, and it adds the icon's identity to LParam.
        const TPoint told(static_cast<short>(LOWORD(message.WParam)), static_cast<short>(HIWORD(message.WParam)));
        return OnMouseMove(*this, {}, message.LParam == WM_MOUSEMOVE ? TScreen::CursorPos() : told);
    }
    case WM_LBUTTONDOWN: return Clicked(ticLeftClick, OnLButtonDown);
    case WM_LBUTTONUP: return Clicked(ticLeftClickUp, OnLButtonUp);
    case WM_LBUTTONDBLCLK: return Clicked(ticLeftDblClick, OnLButtonDblClick);
    case WM_RBUTTONDOWN: return Clicked(ticRightClick, OnRButtonDown);
    case WM_RBUTTONUP: return Clicked(ticRightClickUp, OnRButtonUp);
    case WM_RBUTTONDBLCLK: return Clicked(ticRightDblClick, OnRButtonDblClick);
    case NIN_BALLOONHIDE: return OnBalloonHintHide(*this);
    case NIN_BALLOONTIMEOUT: return OnBalloonHintClose(*this);
    case NIN_BALLOONUSERCLICK: return OnBalloonHintClick(*this);
    case NIN_POPUPOPEN: return OnTrayHintOpen(*this);
    case NIN_POPUPCLOSE: return OnTrayHintClose(*this);
    default: return;
    }
}

void TCCTrayIcon::Clicked(TCCTrayIconClicks click, const TNotifyEvent& event) {
    if (RestoreOn == click)
        RestoreFromTray();
    if (PopupMenuOn == click)
        ShowPopup();
    event(*this);
}

} // namespace vexo
