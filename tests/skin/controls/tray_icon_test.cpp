/*
 * Plays the part of the shell towards a tray icon component: messages go straight to the window
 * named in its NotifyData, and the tests then look at the events that fired, at the icon handle in
 * NotifyData and at whether the shell still knows the icon. Handlers made by Logs share one
 * string, so a test can check the order of events as well as their number. The animation tests
 * depend on timers and therefore need a running message loop, which WaitFor or a modal box
 * supplies.
 */
#include "skin/controls/tray_icon.h"

#include "skin/controls/image_note.h"
#include "support/base_aids.h"
#include "support/skin_aids.h"
#include "ui/application.h"
#include "ui/controls/popup_menu.h"
#include "ui/form_reader.h"
#include "ui/form_writer.h"
#include "ui/screen.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace vexo {
namespace {

class TrayIcon : public TSkinTest {
protected:
    // The properties are pasted in before the component's own end, so a test can set published
    // values as form text, and an empty string leaves the defaults. The form owns the result, and
    // the cast to a reference throws if the name belongs to another type.
    TCCTrayIcon& Read(const std::wstring& properties) {
        LoadFormText(Form, L"object frm: TForm object Tray: TCCTrayIcon " + properties + L" end end");
        return dynamic_cast<TCCTrayIcon&>(*Form.FindComponent(L"Tray"));
    }

    // The handler keeps its own copy of the letter but writes to the fixture's Log, so the letters
    // of several handlers line up in the order in which they ran.
    TNotifyEvent Logs(char letter) {
        TNotifyEvent event;
        event = [this, letter](TPersistent&) { Log += letter; };
        return event;
    }

    std::string Log;
};

// Returns only when the window procedure has handled the message, so the next line of a test can
// check its effect without pumping messages.
LRESULT Send(const TCCTrayIcon& tray, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(tray.NotifyData().hWnd, message, wParam, lParam);
}

BOOL CALLBACK AddReportBox(HWND window, LPARAM boxes) {
    // Room for the 11 characters of the title and more. A longer title is cut to 15 characters,
    // which still differs from the 11 looked for, so cutting cannot cause a false match.
    std::array<wchar_t, 16> title{};
    GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
    if (IsWindowVisible(window) && std::wstring_view(title.data()) == L"PCCTrayIcon")
        reinterpret_cast<std::vector<HWND>*>(boxes)->push_back(window);
    // Goes on to the next window even after a match, since the number of boxes matters.
    return TRUE;
}

// The boxes in which this thread reports a picture that is not an icon.
std::vector<HWND> ReportBoxes() {
    std::vector<HWND> boxes;
    EnumThreadWindows(GetCurrentThreadId(), AddReportBox, reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

// The shell changes only an icon that it has.
bool ShellHas(NOTIFYICONDATAW icon) {
    return Shell_NotifyIconW(NIM_MODIFY, &icon);
}

TEST_F(TrayIcon, IsWithTheShellWhileEnabled) {
    TCCTrayIcon& tray = Read(L"Hint = '" + std::wstring(200, L'h') + L"'");
    // A copy, because it must still identify the icon after the component is destroyed at the end.
    NOTIFYICONDATAW icon = tray.NotifyData();
    // szTip holds 128 characters with its terminating null, so 127 of the 200 remain.
    EXPECT_EQ(icon.szTip, std::wstring(127, L'h'));
    EXPECT_TRUE(ShellHas(icon));

    // The system gives the same number to everyone who registers this name, so the component takes
    // the message for the shell's own announcement of a new taskbar.
    const UINT shellRestarted = RegisterWindowMessageW(L"TaskbarCreated");
    // Removing the icon behind the component's back leaves the shell as it is after a restart,
    // when it has forgotten its icons.
    Shell_NotifyIconW(NIM_DELETE, &icon);
    Send(tray, shellRestarted);
    EXPECT_TRUE(ShellHas(icon));
    // This time the shell still has the icon, and the component must stay enabled all the same.
    Send(tray, shellRestarted);
    EXPECT_TRUE(tray.Enabled());

    tray.SetEnabled(false);
    // A disabled icon must not come back when the shell restarts.
    Send(tray, shellRestarted);
    EXPECT_FALSE(ShellHas(icon));
    tray.SetEnabled(true);
    EXPECT_TRUE(ShellHas(icon));
    Form.Destroy(tray);
    EXPECT_FALSE(ShellHas(icon));
}

TEST_F(TrayIcon, MayRefuseTheEndOfTheSessionAndGoesWhenItComes) {
    TCCTrayIcon& tray = Read(L"");
    // Without a handler the answer is 1, which lets the session end.
    EXPECT_EQ(Send(tray, WM_QUERYENDSESSION), 1);
    tray.OnQueryEndSession = [](TPersistent&, bool& allowed) { allowed = false; };
    EXPECT_EQ(Send(tray, WM_QUERYENDSESSION), 0);

    tray.OnEndSession = Logs('e');
    // FALSE in wParam means that the session goes on after all: the event fires but the icon
    // stays. TRUE fires it again and removes the icon, hence "ee".
    Send(tray, WM_ENDSESSION, FALSE);
    EXPECT_TRUE(ShellHas(tray.NotifyData()));
    Send(tray, WM_ENDSESSION, TRUE);
    EXPECT_FALSE(ShellHas(tray.NotifyData()));
    EXPECT_EQ(Log, "ee");
}

TEST_F(TrayIcon, NotificationsBecomeEventsAndTheChosenClicksRestoreAndPopUp) {
    using T = TCCTrayIcon;
    T& tray = Read(L"Enabled = False");
    auto& menu = Form.Create<TPopupMenu>();
    tray.SetPopupMenu(&menu);
    // Restoring from inside the popup must not log an 'r': the row for WM_RBUTTONUP expects "px",
    // while the left double click expects "rx".
    menu.OnPopup = [&](TPersistent&) {
        Log += 'p';
        tray.RestoreFromTray();
    };
    tray.OnRestoreApp = Logs('r');
    // Log is the whole expected string, in order: 'r' or 'p' for what the component does by
    // itself, then 'x' from the event of the row.
    const struct {
        UINT Notification;
        TNotifyEvent T::*Event;
        const char* Log;
    } cases[] = {
        {WM_LBUTTONDOWN, &T::OnLButtonDown, "x"},
        {WM_LBUTTONUP, &T::OnLButtonUp, "x"},
        {WM_LBUTTONDBLCLK, &T::OnLButtonDblClick, "rx"},
        {WM_RBUTTONDOWN, &T::OnRButtonDown, "x"},
        {WM_RBUTTONUP, &T::OnRButtonUp, "px"},
        {WM_RBUTTONDBLCLK, &T::OnRButtonDblClick, "x"},
        {NIN_BALLOONHIDE, &T::OnBalloonHintHide, "x"},
        {NIN_BALLOONTIMEOUT, &T::OnBalloonHintClose, "x"},
        {NIN_BALLOONUSERCLICK, &T::OnBalloonHintClick, "x"},
        {NIN_POPUPOPEN, &T::OnTrayHintOpen, "x"},
        {NIN_POPUPCLOSE, &T::OnTrayHintClose, "x"},
    };
    for (const auto& [notification, event, log] : cases) {
        // Gives a handler to the event of this row alone, so a notification that reached another
        // row's event would leave no 'x'.
        const TScopedValue handler(tray.*event, Logs('x'));
        // The low word is the notification and the high word an icon number, so the component must
        // split lParam before comparing.
        Send(tray, TrayCallbackMessage, 0, MAKELPARAM(notification, 7));
        EXPECT_EQ(std::exchange(Log, {}), log) << notification;
    }

    TPoint moved;
    tray.OnMouseMove = [&](TPersistent&, TShiftState, TPoint point) { moved = point; };
    // The position travels in wParam as two 16-bit halves. -30 is sent as 65506 and has to be read
    // back as signed, as on a screen left of the main one.
    Send(tray, TrayCallbackMessage, MAKEWPARAM(-30, 40), MAKELPARAM(WM_MOUSEMOVE, 7));
    EXPECT_EQ(moved, TPoint(-30, 40));
    // With nothing in the high word of lParam, the 7 in wParam is not taken for a position, and
    // the point comes from the cursor instead.
    Send(tray, TrayCallbackMessage, 7, WM_MOUSEMOVE);
    EXPECT_EQ(moved, TScreen::CursorPos());

    // The tray only refers to the menu, so it must drop the pointer when the menu goes.
    Form.Destroy(menu);
    EXPECT_EQ(tray.PopupMenu(), nullptr);
}

TEST_F(TrayIcon, HearsOfMinimisingOnceAndHidesTheApplicationOnlyWhileEnabled) {
    TCCTrayIcon& tray = Read(L"Enabled = False");
    tray.OnMinimizeApp = Logs('m');
    tray.OnRestoreApp = Logs('r');
    Application().Minimize();
    EXPECT_TRUE(IsWindowVisible(Application().Handle()));
    Application().Restore();

    tray.SetEnabled(true);
    tray.MinimizeToTray();
    EXPECT_FALSE(IsWindowVisible(Application().Handle()));
    tray.RestoreFromTray();
    EXPECT_TRUE(IsWindowVisible(Application().Handle()));

    Form.Destroy(tray);
    Application().Minimize();
    Application().Restore();
    // The first pair comes from the application while the icon is disabled, the second from the
    // tray's own methods. Minimising after the tray is destroyed adds nothing.
    EXPECT_EQ(Log, "mrmr");
}

TEST_F(TrayIcon, KeepsItsIconInItsForm) {
    TCCTrayIcon written(nullptr);
    written.SetName(L"Tray");
    written.Icon().SetHandle(LoadIconW(nullptr, IDI_WARNING));
    const std::wstring text = WriteFormText(written);

    TCCTrayIcon read(nullptr);
    // This component gets its icon from the text alone, so the picture must have survived the
    // writing.
    LoadFormText(read, text);
    EXPECT_TRUE(read.Icon().Equals(written.Icon()));
}

TEST_F(TrayIcon, StepsThroughItsListAndWrapsRound) {
    TCCTrayIcon& tray = Read(L"Interval = 10");
    auto& list = Form.Create<TImageNote>();
    for (const int size : {16, 24, 48}) {
        // LoadIconW returns a shared icon that must not be destroyed, while the copy is the
        // caller's own and needs an owner. The three sizes let the test tell the pictures apart by
        // width.
        const TIconHandle handle(
            static_cast<HICON>(CopyImage(LoadIconW(nullptr, IDI_WARNING), IMAGE_ICON, size, size, 0)));
        TIcon icon;
        icon.SetHandle(handle.Get());
        list.Items().Add().Picture.Assign(&icon);
    }
    const auto shownSize = [&] { return TIconBitmaps::Of(tray.NotifyData().hIcon).value().Size.cx; };
    tray.SetIconList(&list);
    // Index 5 lies beyond the last picture, 2, and so ends up as 0, the picture 16 pixels wide.
    tray.SetIconIndex(5);
    EXPECT_EQ(tray.IconIndex(), 0);
    EXPECT_EQ(shownSize(), 16);

    tray.SetAnimate(true);
    // Seeing the last picture and then the first proves the wrap, not just a step.
    EXPECT_TRUE(WaitFor([&] { return shownSize() == 48; }));
    EXPECT_TRUE(WaitFor([&] { return shownSize() == 16; }));
    Form.Destroy(list);
    EXPECT_EQ(tray.IconList(), nullptr);
}

TEST_F(TrayIcon, ReportsAPictureThatIsNoIconInOneBoxWhileTheAnimationGoesOn) {
    TCCTrayIcon& tray = Read(L"Interval = 10");
    auto& list = Form.Create<TImageNote>();
    for (const TColor color : {clRed, clGreen, clBlue})
        FillPicture(list.Items().Add().Picture, color);
    // The handle from before the list is set. As no picture in the list can replace it, it must
    // still be there at the end.
    const HICON shown = tray.NotifyData().hIcon;
    tray.SetIconList(&list);
    tray.SetAnimate(true);

    // Runs in the box's message loop, as the animation does.
    constexpr int kFirstIndex = 1;
    // Ends the watch even if the animation stands still, since nothing else would close the box.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::size_t mostBoxes = 0;
    int stepsBehindTheBox = 0;
    int index = kFirstIndex;
    TTimer watch(nullptr);
    watch.SetInterval(std::chrono::milliseconds(10));
    watch.OnTimer = [&](TPersistent&) {
        const std::vector<HWND> boxes = ReportBoxes();
        mostBoxes = std::max(mostBoxes, boxes.size());
        stepsBehindTheBox += !boxes.empty() && std::exchange(index, tray.IconIndex()) != index ? 1 : 0;
        if (stepsBehindTheBox < 5 && std::chrono::steady_clock::now() < deadline)
            return;
        // Stops the stepping before the boxes close, so that no later step meets another unusable
        // picture.
        tray.SetAnimate(false);
        watch.SetEnabled(false);
        // Posted, not sent, so this handler returns before the box deals with its closing.
        for (const HWND box : boxes)
            PostMessageW(box, WM_CLOSE, 0, 0);
    };
    // The box's message loop runs inside this call, so the counts are final when it returns.
    tray.SetIconIndex(kFirstIndex);

    EXPECT_EQ(mostBoxes, 1U);
    EXPECT_GE(stepsBehindTheBox, 5);
    EXPECT_EQ(tray.NotifyData().hIcon, shown);
}

} // namespace
} // namespace vexo
