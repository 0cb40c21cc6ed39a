#include "ui/win_control.h"

#include "ui/application.h"
#include "ui/form.h"
#include "ui/screen.h"

#include <algorithm>
#include <utility>

namespace vexo {

bool TWinControl::CanFocus() {
    const TForm* form = ParentForm();
    for (const TWinControl* control = this; form && control != form; control = control->Parent()) {
        if (!control->Visible() || !control->Enabled())
            return false;
    }
    return form != nullptr;
}

void TWinControl::SetFocus() {
    TForm* form = ParentForm();
    if (!form)
        ThrowNoParentWindow();
    form->FocusControl(*this);
}

void TWinControl::GiveUpFocus() {
    if (TForm* form = ParentForm(); form && form != this)
        form->ForgetControl(*this);
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return -1;
    return static_cast<int>(std::ranges::find(Parent()->FTabList, this) - Parent()->FTabList.begin());
}

void TWinControl::SetTabOrder(int order) {
    // The siblings that it is to follow may not have been read yet.
    if (IsReading())
        FLoadedTabOrder = order;
    if (IsReading() || !Parent())
        return;
    std::vector<TWinControl*>& list = Parent()->FTabList;
    std::erase(list, this);
    list.insert(list.begin() + std::clamp(order, 0, static_cast<int>(list.size())), this);
}

void TWinControl::ApplyLoadedTabOrder() {
    const std::vector<TWinControl*> children = WindowedChildren();
    for (int order = 0; order < static_cast<int>(children.size()); ++order) {
        for (TWinControl* child : children) {
            if (child->FLoadedTabOrder == order)
                child->SetTabOrder(std::exchange(child->FLoadedTabOrder, -1));
        }
    }
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
    std::vector<TWinControl*> list;
    for (TWinControl* child : FTabList) {
        list.push_back(child);
        for (TWinControl* inner : child->TabOrderList())
            list.push_back(inner);
    }
    return list;
}

bool TWinControl::DialogChar(wchar_t key) {
    return std::ranges::any_of(FControls,
                               [key](TControl* control) { return control->Visible() && control->DialogChar(key); });
}

bool TWinControl::HandleInputMessage(TMessage& message) {
    if (IsMouseMessage(message.Msg))
        return RouteMouse(message);
    if (IsKeyMessage(message.Msg))
        return HandleDialogKey(message) || HandleKey(message);

    TApplication& application = Application();
    switch (message.Msg) {
    case WM_SETCURSOR: message.Result = ShowCursor(message); return message.Result != 0;
    case WM_MOUSEACTIVATE: return AskMouseActivate(message);
    case WM_CONTEXTMENU: {
        // The menu key has no position.
        const TPoint point = message.Point() == TPoint(-1, -1) ? ClientOrigin() : message.Point();
        TControl& control = ControlUnder(point);
        return control.ShowContextMenu(point) || (&control != this && ShowContextMenu(point));
    }
    case WM_MOUSELEAVE:
        if (TControl* control = application.MouseControl(); control && control->WindowHost() == this)
            application.SetMouseControl(control->MouseCapture() ? control : nullptr);
        return false;
    case WM_CAPTURECHANGED:
        // No release will come for the press.
        if (TControl* holder = application.FCaptureControl; holder && holder->WindowHost() == this) {
            holder->FControlState.Exclude(TControlStateFlag::csClicked);
            holder->FControlState.Exclude(TControlStateFlag::csLButtonDown);
            application.FCaptureControl = nullptr;
        }
        return false;
    case WM_SETFOCUS:
        if (TForm* form = ParentForm())
            form->SetFocusedControl(*this);
        return false;
    default: return false;
    }
}

// Hands the message to the window-less child that holds the mouse or lies under it.
bool TWinControl::RouteMouse(TMessage& message) {
    const TPoint point = message.Point();
    if (message.Msg == WM_MOUSEMOVE)
        TrackMouse(point);

    TControl* holder = Application().CaptureControl();
    TControl* target = holder && holder->WindowHost() == this ? holder : ControlAtPos(point, false);
    if (!target || target == this)
        return false;
    message.Result =
        target->Perform(message.Msg, message.WParam, PointToLParam(point - target->BoundsRect().TopLeft()));
    return true;
}

void TWinControl::TrackMouse(TPoint point) {
    TControl* under = Application().CaptureControl();
    if (under) {
        // While one control holds the mouse, no other is entered.
        if (!(under == this ? ClientRect() : under->BoundsRect()).Contains(point))
            under = nullptr;
    } else {
        TControl* child = ControlAtPos(point, true);
        under = child ? child : this;
    }

    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, FHandle, 0};
    TrackMouseEvent(&tracking);
    Application().SetMouseControl(under);
}

TControl& TWinControl::ControlUnder(TPoint screenPoint) {
    TControl* child = ControlAtPos(ScreenToClient(screenPoint), false);
    return child ? *child : *this;
}

bool TWinControl::ShowCursor(const TMessage& message) {
    if (message.WParam != ToWParam(FHandle) || LOWORD(message.LParam) != HTCLIENT)
        return false;
    for (const TCursor cursor : {Screen().Cursor(), ControlUnder(TScreen::CursorPos()).Cursor(), Cursor()}) {
        if (cursor != TCursor::crDefault) {
            ::SetCursor(TScreen::CursorHandle(cursor));
            return true;
        }
    }
    return false;
}

bool TWinControl::AskMouseActivate(TMessage& message) {
    const TPoint cursor = TScreen::CursorPos();
    TControl& control = ControlUnder(cursor);
    int answer = 0;
    control.OnMouseActivate(control, control.ScreenToClient(cursor), answer);
    message.Result = answer;
    return answer != 0;
}

// The keys that belong to the form: Tab, and the accelerators.
bool TWinControl::HandleDialogKey(const TMessage& message) {
    TForm* form = ParentForm();
    if (!form)
        return false;
    if (message.Msg == WM_SYSCHAR)
        return form->DialogChar(static_cast<wchar_t>(message.WParam));
    if (message.Msg != WM_KEYDOWN && message.Msg != WM_CHAR)
        return false;

    const LRESULT wanted = Perform(WM_GETDLGCODE);
    if (message.WParam == VK_TAB && (wanted & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) == 0) {
        if (message.Msg == WM_KEYDOWN)
            form->SelectNext(!KeyboardShiftState().Contains(TShiftFlag::ssShift));
        return true;
    }
    return message.Msg == WM_CHAR && (wanted & DLGC_WANTCHARS) == 0 &&
           form->DialogChar(static_cast<wchar_t>(message.WParam));
}

// True when the key was swallowed.
bool TWinControl::HandleKey(TMessage& message) {
    auto key = static_cast<WORD>(message.WParam);
    auto character = static_cast<wchar_t>(message.WParam);
    switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: KeyDown(key, KeyboardShiftState()); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: KeyUp(key, KeyboardShiftState()); break;
    case WM_CHAR:
        KeyPress(character);
        key = character;
        break;
    default: return false;
    }
    message.WParam = key;
    return key == 0;
}

} // namespace vexo
