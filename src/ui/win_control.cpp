#include "ui/win_control.h"

#include "base/os_error.h"
#include "ui/application.h"
#include "ui/control_canvas.h"
#include "ui/form.h"
#include "ui/property.h"
#include "ui/screen.h"

#include <utility>

namespace vexo {
namespace {

WNDCLASSW NativeClassInfo(const wchar_t* name) {
    WNDCLASSW info{};
    if (!name)
        info.hCursor = TScreen::CursorHandle(TCursor::crArrow);
    else if (!GetClassInfoW(nullptr, name, &info))
        throw EOSError(L"Finding a native control");
    return info;
}

// The child window that a notification to its parent is about.
HWND SubjectOf(const TMessage& message) {
    if (message.Msg == WM_DRAWITEM)
        return message.Data<DRAWITEMSTRUCT>().hwndItem;
    return message.Msg == WM_COMMAND || IsColorMessage(message.Msg) ? reinterpret_cast<HWND>(message.LParam) : nullptr;
}

} // namespace

TWinControl* FindControl(HWND window) {
    const auto& windows = Screen().FWindows;
    const auto found = windows.find(window);
    return found == windows.end() ? nullptr : found->second;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
    FWindowed = true;
    FBrush.SetColor(Color());
    FPadding.OnChange = [this](TPersistent&) { Realign(); };
}

TWinControl::~TWinControl() {
    DismantleWindow();
    FWindowed = false;
}

void TWinControl::DismantleWindow() {
    Dismantle();
    TControl::SetParent(nullptr);
    DestroyHandle();
    while (!FControls.empty())
        RemoveControl(*FControls.back());
}

const TPropertyTable& TWinControl::Properties() const {
    using T = TWinControl;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TWinControl", TControl::Properties())
        .Add(L"BorderWidth", &T::BorderWidth, &T::SetBorderWidth)
        .Add(L"DoubleBuffered", &T::FDoubleBuffered)
        .Object(L"Padding", &T::FPadding)
        .Add(L"ParentBackground", &T::ParentBackground, &T::SetParentBackground)
        .Add(L"TabOrder", &T::TabOrder, &T::SetTabOrder).Default(-1)
        .Add(L"TabStop", &T::FTabStop)
        .Event(L"OnEnter", &T::OnEnter)
        .Event(L"OnExit", &T::OnExit)
        .Event(L"OnKeyDown", &T::OnKeyDown)
        .Event(L"OnKeyPress", &T::OnKeyPress)
        .Event(L"OnKeyUp", &T::OnKeyUp);
    // clang-format on
    return table;
}

void TWinControl::Loaded() {
    TControl::Loaded();
    ApplyLoadedTabOrder();
    Realign();
    UpdateShowing();
}

HWND TWinControl::Handle() {
    if (!FHandle && !IsDestroying())
        CreateWnd();
    return FHandle;
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (Enabled() ? 0 : WS_DISABLED);
    params.WndParent = Parent() ? Parent()->Handle() : nullptr;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    if ((params.Style & WS_CHILD) != 0 && !params.WndParent)
        ThrowNoParentWindow();
    CreateWindowHandle(params);
    SendFont();
    if (Parent())
        RestackWindow();
    TakeWindowBounds();
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
    const std::wstring className = std::wstring(ClassName()) + (params.NativeClass ? params.NativeClass : L"");
    WNDCLASSW info = NativeClassInfo(params.NativeClass);
    FNativeProc = std::exchange(info.lpfnWndProc, WindowProcedure);
    // With a DC of its parent's, a native control would paint over the siblings that lie on it.
    info.style = (info.style & ~(CS_GLOBALCLASS | CS_PARENTDC)) | params.ClassStyle;
    info.hInstance = GetModuleHandleW(nullptr);
    info.lpszClassName = className.c_str();
    RegisterClassW(&info); // fails from the second window of a class on

    const TScopedValue awaiting(Screen().FAwaitingWindow, this);
    if (!CreateWindowExW(params.ExStyle, className.c_str(), TControl::Text().c_str(), params.Style, Left(), Top(),
                         Width(), Height(), params.WndParent, nullptr, info.hInstance, nullptr))
        throw EOSError(L"Creating a window");
}

void TWinControl::DestroyHandle() {
    if (!FHandle)
        return;
    for (TWinControl* child : WindowedChildren())
        child->DestroyHandle();
    DestroyWnd();
}

void TWinControl::DestroyWnd() {
    TControl::StoreText(Text());
    TControlCanvas::ReleaseAll();
    DestroyWindow(FHandle);
}

void TWinControl::ForgetWindow() {
    Screen().FWindows.erase(std::exchange(FHandle, nullptr));
    FShowing = false;
}

void TWinControl::RecreateWnd() {
    if (!FHandle)
        return;
    const bool focused = Focused();
    DestroyHandle();
    UpdateShowing();
    if (focused && FHandle)
        ::SetFocus(FHandle);
}

void TWinControl::UpdateShowing() {
    if (IsDestroying())
        return;
    const bool show = IsDrawn() && !IsLoading() && (Parent() ? Parent()->FShowing : IsTopLevel());
    if (show)
        Handle();
    const bool changed = std::exchange(FShowing, show) != show;
    if (show) {
        for (TWinControl* child : WindowedChildren())
            child->UpdateShowing();
    }
    if (changed)
        Perform(CM_SHOWINGCHANGED);
}

void TWinControl::ShowingChanged() {
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

std::wstring TWinControl::Text() const {
    if (!FHandle || !FNativeProc)
        return TControl::Text();
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(FHandle)), L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(FHandle, text.data(), static_cast<int>(text.size()) + 1)));
    return text;
}

void TWinControl::StoreText(std::wstring_view text) {
    TControl::StoreText(text);
    if (FHandle)
        SetWindowTextW(FHandle, TControl::Text().c_str());
}

void TWinControl::VisibleChanged() {
    if (!Visible())
        GiveUpFocus();
    UpdateShowing();
}

void TWinControl::EnabledChanged() {
    if (!Enabled())
        GiveUpFocus();
    if (FHandle)
        EnableWindow(FHandle, Enabled());
    Invalidate();
}

void TWinControl::ColorChanged() {
    FBrush.SetColor(Color());
    Invalidate();
    PassOnToChildren();
}

void TWinControl::FontChanged() {
    SendFont();
    Invalidate();
    PassOnToChildren();
}

void TWinControl::ShowHintChanged() {
    PassOnToChildren();
}

void TWinControl::SendFont() {
    if (FHandle && FNativeProc)
        Perform(WM_SETFONT, ToWParam(Font().Handle()));
}

LRESULT CALLBACK TWinControl::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    TMessage dispatched{message, wParam, lParam};
    try {
        if (TWinControl* awaiting = std::exchange(Screen().FAwaitingWindow, nullptr)) {
            Screen().FWindows[window] = awaiting;
            awaiting->FHandle = window;
        }
        TWinControl* control = FindControl(window);
        if (!control)
            return DefWindowProcW(window, message, wParam, lParam);
        control->Dispatch(dispatched);
    } catch (const std::exception& error) {
        Application().HandleException(error);
    }
    return dispatched.Result;
}

// What must happen whatever an override of WndProc does with the message.
void TWinControl::Dispatch(TMessage& message) {
    const TScopeExit forget([this, last = message.Msg == WM_NCDESTROY] {
        if (last)
            ForgetWindow();
    });
    message.Result = Perform(message.Msg, message.WParam, message.LParam);

    // A window that lets the mouse through must still catch it for its window-less children.
    if (message.Msg == WM_NCHITTEST && message.Result == HTTRANSPARENT &&
        ControlAtPos(ScreenToClient(message.Point()), true))
        message.Result = HTCLIENT;
}

void TWinControl::WndProc(TMessage& message) {
    if (!HandleWindowMessage(message) && !HandlePaintMessage(message) && !HandleInputMessage(message))
        TControl::WndProc(message);
}

bool TWinControl::HandleWindowMessage(TMessage& message) {
    switch (message.Msg) {
    case CM_SHOWINGCHANGED: ShowingChanged(); return true;
    case WM_WINDOWPOSCHANGING: WindowPosChanging(message); return true;
    case WM_WINDOWPOSCHANGED: WindowPosChanged(message); return true;
    case WM_NCCALCSIZE: {
        DefaultHandler(message);
        // The proposed client area comes first in both forms of the message.
        InflateRect(&message.Data<RECT>(), -FBorderWidth, -FBorderWidth);
        return true;
    }
    default: break;
    }
    if (!IsReflectedColorMessage(message.Msg))
        return Reflect(message);
    AnswerColorMessage(message);
    return true;
}

bool TWinControl::Reflect(TMessage& message) {
    TWinControl* child = FindControl(SubjectOf(message));
    if (!child || child == this)
        return false;
    message.Result = child->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
    return true;
}

void TWinControl::AnswerColorMessage(TMessage& message) {
    SetTextColor(message.DC(), ColorToRGB(Font().Color()));
    SetBkColor(message.DC(), ColorToRGB(FBrush.Color()));
    message.Result = ToLParam(FBrush.Handle());
}

void TWinControl::DefaultHandler(TMessage& message) {
    const bool ours = message.Msg >= CM_ACTIVATE && message.Msg < CN_BASE + WM_USER;
    if (FHandle && !ours) {
        message.Result = CallWindowProcW(FNativeProc ? FNativeProc : DefWindowProcW, FHandle, message.Msg,
                                         message.WParam, message.LParam);
    }
}

} // namespace vexo
