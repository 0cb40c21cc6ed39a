#include "ui/form.h"

#include "base/message_pump.h"
#include "ui/application.h"
#include "ui/screen.h"

#include <utility>
#include <vector>

namespace vexo {
namespace {

// Keeps the user away from the forms on show while another is modal.
class [[nodiscard]] TDisabledForms : TPinned {
public:
    TDisabledForms() {
        for (const TForm* form : Screen().Forms()) {
            if (form->Showing() && IsWindowEnabled(form->WindowHandle()))
                FWindows.push_back(form->WindowHandle());
        }
        for (const HWND window : FWindows)
            EnableWindow(window, FALSE);
    }

    ~TDisabledForms() {
        for (const HWND window : FWindows)
            EnableWindow(window, TRUE);
    }

private:
    std::vector<HWND> FWindows;
};

} // namespace

void TForm::Show() {
    SetVisible(true);
    BringToFront();
}

void TForm::ShowingChanged() {
    const TScopedValue changing(FChangingVisibility, true);
    // The window must follow Showing even when a handler fails.
    Application().Guard([this] { Showing() ? DoShow() : DoHide(); });
    if (Showing()) {
        MoveToPosition();
        Application().Guard([this] { Resize(); });
        Application().UpdateTaskbarButton();
        if (!FActiveControl)
            FActiveControl = NextTabStop(true);
        ShowWindow(WindowHandle(), ShowCommand());
    } else {
        ShowWindow(WindowHandle(), SW_HIDE);
        GiveUpActivation();
        Application().UpdateTaskbarButton();
    }
}

int TForm::ShowCommand() const {
    if ((GetWindowLongW(WindowHandle(), GWL_EXSTYLE) & WS_EX_NOACTIVATE) != 0)
        return SW_SHOWNOACTIVATE;
    switch (FWindowState) {
    case TWindowState::wsMinimized: return SW_SHOWMINNOACTIVE;
    case TWindowState::wsMaximized: return SW_SHOWMAXIMIZED;
    default: return SW_SHOWNORMAL;
    }
}

void TForm::SetWindowState(TWindowState state) {
    if (std::exchange(FWindowState, state) != state && Showing())
        ShowWindow(WindowHandle(), ShowCommand());
}

void TForm::MoveToPosition() {
    if (FPosition == TPosition::poDesigned)
        return;
    const TForm* owner = FPosition == TPosition::poOwnerFormCenter ? dynamic_cast<TForm*>(Owner()) : nullptr;
    const TForm* beside = owner ? owner : Application().MainForm();
    if (beside && (beside == this || !IsWindowVisible(beside->WindowHandle()) || IsIconic(beside->WindowHandle())))
        beside = nullptr;

    const TRect work = beside ? TScreen::MonitorFromWindow(beside->WindowHandle()).WorkArea : TScreen::WorkAreaRect();
    const TRect over = beside && FPosition != TPosition::poScreenCenter ? beside->BoundsRect() : work;
    const TPoint corner(over.left + (over.Width() - Width()) / 2, over.top + (over.Height() - Height()) / 2);
    SetBoundsRect(KeptInside({corner, BoundsRect().Size()}, work));
}

TModalResult TForm::ShowModal() {
    if (Visible() || !Enabled() || FModal)
        throw EInvalidOperation(L"Cannot make a visible window modal");
    ReleaseCapture();
    Application().Hints().CancelHint();

    const TScopedValue modal(FModal, true);
    FModalResult = TModalResult::mrNone;
    // Hidden after the others are enabled again, or Windows would activate another program.
    const TScopeExit hide([this, before = GetActiveWindow()] {
        Application().Guard([&] {
            if (Active() && IsWindowVisible(before))
                SetActiveWindow(before);
            Hide();
        });
    });
    const TDisabledForms others;
    Show();
    if (!PumpUntil([this] { return FModalResult != TModalResult::mrNone && FinishModal(); }))
        FModalResult = TModalResult::mrCancel;
    return FModalResult;
}

bool TForm::FinishModal() {
    if (AskToClose() != TCloseAction::caNone)
        return true;
    FModalResult = TModalResult::mrNone;
    return false;
}

bool TForm::CloseQuery() {
    bool canClose = true;
    OnCloseQuery(*this, canClose);
    return canClose;
}

TCloseAction TForm::AskToClose() {
    if (!CloseQuery())
        return TCloseAction::caNone;
    TCloseAction action = TCloseAction::caHide;
    OnClose(*this, action);
    return action;
}

void TForm::Close() {
    if (FModal) {
        FModalResult = TModalResult::mrCancel;
        return;
    }
    const TCloseAction action = AskToClose();
    if (action == TCloseAction::caNone)
        return;
    if (Application().MainForm() == this)
        return TApplication::Terminate();
    Hide();
    if (action == TCloseAction::caFree)
        Application().ReleaseLater(*this);
}

} // namespace vexo
