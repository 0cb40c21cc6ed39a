// How a form skin keeps up with the messages of its window.

#include "skin/window/form_skin.h"

#include "skin/window/form_shadow.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/screen.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vexo {
namespace {

// What Windows adds to the flags of a WINDOWPOS when it minimises, maximises or restores.
constexpr UINT kStateChanged = 0x8000;
// The low four bits of a system command are Windows' own.
constexpr WPARAM kCommandBits = 0xFFF0;

// A borderless window would otherwise cover the taskbar.
void MaximiseToWorkArea(HWND window, MINMAXINFO& limits) {
    const TMonitor monitor = TScreen::MonitorFromWindow(window);
    limits.ptMaxPosition = monitor.WorkArea.TopLeft() - monitor.Bounds.TopLeft();
    limits.ptMaxSize = TPoint(monitor.WorkArea.Width(), monitor.WorkArea.Height());
}

// Windows takes the maximised size as meant for the primary monitor, and adds what another one has more.
void KeepMaximisedOnMonitor(HWND window, WINDOWPOS& position) {
    if ((position.flags & SWP_NOSIZE) || !(position.flags & kStateChanged) || !IsZoomed(window))
        return;
    if (const TMonitor monitor = TScreen::MonitorFromWindow(window); !monitor.Primary) {
        position.cx = std::min(position.cx, monitor.WorkArea.Width());
        position.cy = std::min(position.cy, monitor.WorkArea.Height());
    }
}

} // namespace

void TRdFormSkin::OwnerWndProc(TMessage& message) {
    BeforeOwnerMessage(message);
    // A copy, since a handler may take the skin off the window.
    const TWndMethod windowProc = FOwnerWindowProc;
    windowProc(message);
    if (FOwnerWindowProc)
        AfterOwnerMessage(message);
}

void TRdFormSkin::BeforeOwnerMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_GETMINMAXINFO:
        if (FShadowFrame.Enabled())
            MaximiseToWorkArea(FWindow->WindowHandle(), message.Data<MINMAXINFO>());
        break;
    case WM_WINDOWPOSCHANGING: KeepMaximisedOnMonitor(FWindow->WindowHandle(), message.Data<WINDOWPOS>()); break;
    case WM_SYSCOMMAND:
        if ((message.WParam & kCommandBits) == SC_RESTORE && Application().MainFormOnTaskbar &&
            Application().MainForm() == FWindow) {
            FRestoring = IsIconic(FWindow->WindowHandle());
            FShowShadowAtPaint = false;
        }
        break;
    case CM_SHOWINGCHANGED:
        if (FWindow->Showing())
            BeginFlashFix();
        else if (FShadow->Visible())
            FShadow->SyncToOwner({.NoSize = true, .KeepZOrder = true, .NoMove = true});
        break;
    default: break;
    }
}

void TRdFormSkin::AfterOwnerMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_CREATE:
        if (FEllipseSize.IsSet())
            ApplyRegion();
        break;
    case WM_DESTROY: DropShadowHandle(); break;
    case WM_MOVE: FShadow->SyncToOwner({.NoSize = true, .KeepZOrder = true}); break;
    case WM_SIZE: OwnerResized(); break;
    case WM_PAINT:
    case WM_PRINTCLIENT: OwnerPainted(); break;
    case WM_QUERYENDSESSION: message.Result = TRUE; break;
    case WM_SHOWWINDOW:
        if (!message.WParam)
            FShadow->SyncToOwner({.ForceHide = true});
        break;
    case WM_ACTIVATE:
        if (LOWORD(message.WParam) != WA_INACTIVE || NeedsZOrderHelp())
            FShadow->SyncToOwner({.NoSize = true, .NoMove = true});
        break;
    case WM_ACTIVATEAPP:
        if (!message.WParam)
            ApplicationDeactivated();
        break;
    case WM_WINDOWPOSCHANGING:
        if ((message.Data<WINDOWPOS>().flags & SWP_SHOWWINDOW) && !FWindow->Showing())
            BeginFlashFix();
        break;
    case WM_WINDOWPOSCHANGED: OwnerPosChanged(message.Data<WINDOWPOS>()); break;
    case WM_SYSCOMMAND: FinishRestoring(); break;
    case CM_ACTIVATE: FShadow->SyncToOwner({.NoSize = true}); break;
    case CM_SHOWINGCHANGED: OwnerShowingChanged(); break;
    default: break;
    }
}

void TRdFormSkin::OwnerPosChanged(const WINDOWPOS& position) {
    const bool sameOrder = (position.flags & SWP_NOZORDER) != 0;
    if (!sameOrder && FShadow->HandleAllocated()) {
        // Even when it is right behind its shadow, the form may have left the topmost windows.
        const bool inOrder = position.hwndInsertAfter == FShadow->WindowHandle();
        FShadow->SyncToOwner({.NoSize = (position.flags & SWP_NOSIZE) != 0,
                              .KeepZOrder = inOrder,
                              .NoMove = (position.flags & SWP_NOMOVE) != 0,
                              .InsertAfter = inOrder ? std::nullopt : std::optional(FWindow->WindowHandle())});
    }
    if (position.flags & SWP_SHOWWINDOW) {
        FShadow->SyncToOwner({.KeepZOrder = sameOrder});
        FShowShadowAtPaint = true;
    } else if (position.flags & SWP_HIDEWINDOW) {
        FShadow->SyncToOwner({.NoSize = true, .KeepZOrder = sameOrder, .NoMove = true});
    }
}

void TRdFormSkin::OwnerShowingChanged() {
    if (!IsWindowVisible(FWindow->WindowHandle()))
        return;
    FShowShadowAtPaint = false;
    // Its size may have changed while it was hidden.
    OwnerResized();
    FShadow->SyncToOwner({.InsertAfter = FWindow->WindowHandle()});
}

void TRdFormSkin::OwnerPainted() {
    if (std::exchange(FShowShadowAtPaint, false) && !FShadow->Visible())
        FShadow->SyncToOwner();
}

void TRdFormSkin::FinishRestoring() {
    if (!std::exchange(FRestoring, false))
        return;
    FShowShadowAtPaint = true;
    // It may have painted already.
    FWindow->Invalidate();
}

void TRdFormSkin::ApplicationDeactivated() {
    if (!FWindow->Visible() && !FShadow->Visible())
        return;
    FShadow->SyncToOwner({.NoSize = true, .NoMove = true, .InsertAfter = FWindow->WindowHandle()});
    if (NeedsZOrderHelp())
        FShadow->GuardZOrder();
}

void TRdFormSkin::BeginFlashFix() {
    if (!std::exchange(FFlashFixArmed, false))
        return;
    FFormAlpha = FForm->AlphaBlendValue();
    FForm->SetAlphaBlendValue(0);
    FFlashTimer.SetEnabled(true);
}

void TRdFormSkin::FlashTimer() {
    FFlashTimer.SetEnabled(false);
    FForm->SetAlphaBlendValue(FFormAlpha);
}

} // namespace vexo
