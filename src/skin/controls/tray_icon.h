#pragma once

#include "base/win32.h"
#include "ui/component.h"
#include "ui/controls/image_list.h"
#include "ui/controls/timer.h"
#include "ui/graphics/icon.h"
#include "ui/input.h"
#include "ui/message.h"

#include <shellapi.h>

#include <memory>
#include <string>
#include <string_view>

namespace vexo {

class TImageNote;
class TPopupMenu;

enum class TCCTrayIconClicks {
    ticNone,
    ticLeftClick,
    ticLeftDblClick,
    ticLeftClickUp,
    ticRightClick,
    ticRightDblClick,
    ticRightClickUp,
};

constexpr std::wstring_view EnumNames(TCCTrayIconClicks) {
    return L"ticNone ticLeftClick ticLeftDblClick ticLeftClickUp ticRightClick ticRightDblClick ticRightClickUp";
}

// With whether the session may end.
using TCCQueryEndSessionEvent = TEvent<TPersistent&, bool&>;

inline constexpr UINT TrayCallbackMessage = 9250;

// An icon in the notification area, whose clicks and balloons become events. Even while disabled it takes over the
// application's OnMinimize and OnRestore. A form owns it, on the main thread.
class TCCTrayIcon : public TComponent {
public:
    explicit TCCTrayIcon(TComponent* owner);
    ~TCCTrayIcon() override;

    const TPropertyTable& Properties() const override;

    // True at first, though the icon appears only when its form has been read or this changes to true. It becomes
    // false when the shell refuses the icon.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    const std::wstring& Hint() const { return FHint; }
    void SetHint(std::wstring_view value);

    // What shows is the list's icon at the index; failing that Icon; failing that the application's.
    TIcon& Icon() { return FIcon; }
    TImageNote* IconList() const { return FIconList; }
    void SetIconList(TImageNote* list);
    int IconIndex() const { return FIconIndex; }
    void SetIconIndex(int index);
    // Without an IconList, the index runs over this one.
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* list);
    // Steps the index, every so many milliseconds.
    bool Animate() const { return FTimer.Enabled(); }
    void SetAnimate(bool value) { FTimer.SetEnabled(value); }
    int Interval() const { return static_cast<int>(FTimer.Interval().count()); }
    void SetInterval(int value) { FTimer.SetInterval(std::chrono::milliseconds(value)); }

    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);
    void ShowPopup();

    static void HideApp();
    static void ShowApp();
    void MinimizeToTray();
    void RestoreFromTray();

    // What the shell is told.
    const NOTIFYICONDATAW& NotifyData() const { return FData; }

    bool HideOnMinimize = true;
    bool HideOnStartup = false;
    TCCTrayIconClicks RestoreOn = TCCTrayIconClicks::ticLeftDblClick;
    TCCTrayIconClicks PopupMenuOn = TCCTrayIconClicks::ticRightClickUp;

    TNotifyEvent OnMinimizeApp;
    TNotifyEvent OnRestoreApp;
    TNotifyEvent OnLButtonDown;
    TNotifyEvent OnLButtonUp;
    TNotifyEvent OnLButtonDblClick;
    TNotifyEvent OnRButtonDown;
    TNotifyEvent OnRButtonUp;
    TNotifyEvent OnRButtonDblClick;
    // With a point on the screen.
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnBalloonHintHide;
    TNotifyEvent OnBalloonHintClose;
    TNotifyEvent OnBalloonHintClick;
    // With either of these two set before the icon appears, the shell leaves the hint to the program.
    TNotifyEvent OnTrayHintOpen;
    TNotifyEvent OnTrayHintClose;
    TCCQueryEndSessionEvent OnQueryEndSession;
    TNotifyEvent OnEndSession;

protected:
    void Loaded() override;
    void Notification(TComponent& removed) override;

private:
    class TWindow;

    void ApplyEnabled();
    void RemoveIcon();
    void UpdateIcon();
    const TIcon* ChooseIcon();
    void AnimateTick();
    void HookApplication();
    bool TrayWndProc(TMessage& message);
    void HandleNotification(const TMessage& message);
    void Clicked(TCCTrayIconClicks click, const TNotifyEvent& event);

    NOTIFYICONDATAW FData{};
    TIcon FCurrentIcon;
    TIcon FIcon;
    TImageList* FImages = nullptr;
    TImageNote* FIconList = nullptr;
    TPopupMenu* FPopupMenu = nullptr;
    TChangeLink FChangeLink;
    TTimer FTimer{nullptr};
    std::wstring FHint;
    int FIconIndex = 0;
    bool FEnabled = true;
    bool FAdded = false;
    bool FPopupShowing = false;
    bool FMinimizing = false;
    bool FRestoring = false;
    bool FReportingPicture = false;
    // The application's events outlive the icon, and watch this.
    std::shared_ptr<TWindow> FWindow;
};

} // namespace vexo
