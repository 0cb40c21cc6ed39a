#include "ui/form.h"

#include "ui/application.h"
#include "ui/control_hooks.h"
#include "ui/property.h"
#include "ui/screen.h"

#include <dwmapi.h>

#include <utility>

namespace vexo {
namespace {

constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

DWORD WindowStyleOf(TBorderStyle style) {
    switch (style) {
    case TBorderStyle::bsNone: return WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
    case TBorderStyle::bsSingle: return WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case TBorderStyle::bsDialog: return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    default: return WS_OVERLAPPEDWINDOW;
    }
}

} // namespace

TForm::TForm(TComponent* owner) : TCustomControl(owner) {
    ControlStyle().Include(TControlStyleFlag::csAcceptsControls);
    StoreBounds({0, 0, 320, 240});
    SetColor(clBtnFace);
    SetVisible(false);
    Screen().FForms.push_back(this);
}

TForm::~TForm() {
    DismantleWindow();
    std::erase(Screen().FForms, this);
    if (Screen().FActiveForm == this)
        Screen().FActiveForm = nullptr;
    Application().UpdateTaskbarButton();
}

const TPropertyTable& TForm::Properties() const {
    using T = TForm;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TForm", TCustomControl::Properties())
        .Redeclare(L"ParentColor").NotStored()
        .Redeclare(L"Visible").Default(false)
        .Reference(L"ActiveControl", &T::ActiveControl, &T::SetActiveControl)
        .Add(L"AlphaBlend", &T::AlphaBlend, &T::SetAlphaBlend)
        .Add(L"AlphaBlendValue", &T::AlphaBlendValue, &T::SetAlphaBlendValue).Default(255)
        .Add(L"BorderStyle", &T::BorderStyle, &T::SetBorderStyle).Default(TBorderStyle::bsSizeable)
        .Add(L"Caption", &T::Caption, &T::SetCaption)
        .Add(L"ClientWidth", &T::ClientWidth, &T::SetClientWidth)
        .Add(L"ClientHeight", &T::ClientHeight, &T::SetClientHeight)
        .Add(L"FormStyle", &T::FormStyle, &T::SetFormStyle)
        .Add(L"Position", &T::FPosition)
        .Add(L"WindowState", &T::WindowState, &T::SetWindowState)
        .Event(L"OnActivate", &T::OnActivate)
        .Event(L"OnClose", &T::OnClose)
        .Event(L"OnCloseQuery", &T::OnCloseQuery)
        .Event(L"OnCreate", &T::OnCreate)
        .Event(L"OnDeactivate", &T::OnDeactivate)
        .Event(L"OnDestroy", &T::OnDestroy)
        .Event(L"OnHide", &T::OnHide)
        .Event(L"OnPaint", &T::OnPaint)
        .Event(L"OnShow", &T::OnShow);
    // clang-format on
    return table;
}

void TForm::AfterConstruction() {
    TApplication& application = Application();
    if (Owner() == &application && !application.MainForm()) {
        application.FMainForm = this;
        if (application.MainFormOnTaskbar)
            RecreateWnd();
    }
    OnCreate(*this);
}

void TForm::BeforeDestruction() {
    Hide();
    OnDestroy(*this);
}

void TForm::CreateParams(TCreateParams& params) {
    TApplication& application = Application();
    params.Style = WindowStyleOf(FBorderStyle) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (Enabled() ? 0 : WS_DISABLED);
    params.ExStyle = (FAlphaBlend ? WS_EX_LAYERED : 0) | (FFormStyle == TFormStyle::fsStayOnTop ? WS_EX_TOPMOST : 0);
    if (application.MainFormOnTaskbar && application.MainForm() == this)
        params.ExStyle |= WS_EX_APPWINDOW;
    else
        params.WndParent = application.TaskbarWindow();
}

void TForm::CreateWnd() {
    TCustomControl::CreateWnd();
    SendMessageW(WindowHandle(), WM_SETICON, ICON_BIG, ToLParam(Application().Icon().Handle()));
    UpdateLayeredAttributes();
    if (FGlassFrame)
        ApplyGlassFrame();
}

void TForm::WndProc(TMessage& message) {
    if (IsDestroying() || !HandleFormMessage(message))
        TCustomControl::WndProc(message);
}

bool TForm::HandleFormMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_CLOSE: Close(); return true;
    case WM_QUERYENDSESSION: message.Result = CloseQuery(); return true;
    case CM_ACTIVATE: OnActivate(*this); return true;
    case CM_DEACTIVATE: OnDeactivate(*this); return true;
    case WM_ACTIVATE: ActivationChanged(LOWORD(message.WParam) != WA_INACTIVE); return false;
    case WM_ACTIVATEAPP: Application().SetActive(message.WParam != 0); return false;
    case WM_SYSCOMMAND: return Application().MainForm() == this && Application().HandleSystemCommand(message.WParam);
    case WM_SETFOCUS:
        if (!FActiveControl || !FActiveControl->CanFocus())
            return false;
        PassFocusOn();
        return true;
    case WM_SIZE:
        if (IsWindowVisible(WindowHandle())) {
            FWindowState = IsIconic(WindowHandle())   ? TWindowState::wsMinimized
                           : IsZoomed(WindowHandle()) ? TWindowState::wsMaximized
                                                      : TWindowState::wsNormal;
        }
        return false;
    default: return false;
    }
}

TRect TForm::ClientRect() const {
    TRect client = TCustomControl::ClientRect();
    if (!HandleAllocated() || IsIconic(WindowHandle())) {
        TRect frame;
        AdjustWindowRect(&frame, WindowStyleOf(FBorderStyle), FALSE);
        client.right -= frame.Width();
        client.bottom -= frame.Height();
    }
    return client;
}

void TForm::SetBorderStyle(TBorderStyle style) {
    if (FBorderStyle == style)
        return;
    const TSize client = ClientRect().Size();
    // The children keep their places while the frame changes around them.
    DisableAlign();
    FBorderStyle = style;
    RecreateWnd();
    SetBounds(Left(), Top(), Width() + client.cx - ClientWidth(), Height() + client.cy - ClientHeight());
    EnableAlign();
}

void TForm::SetFormStyle(TFormStyle style) {
    if (std::exchange(FFormStyle, style) != style && HandleAllocated())
        SetWindowPos(Handle(), style == TFormStyle::fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     kKeepPlace);
}

void TForm::SetAlphaBlend(bool blend) {
    if (std::exchange(FAlphaBlend, blend) != blend)
        UpdateLayeredAttributes();
}

void TForm::SetAlphaBlendValue(std::uint8_t alpha) {
    if (std::exchange(FAlphaBlendValue, alpha) != alpha)
        UpdateLayeredAttributes();
}

void TForm::UpdateLayeredAttributes() {
    if (!HandleAllocated())
        return;
    const LONG style = GetWindowLongW(Handle(), GWL_EXSTYLE);
    if (((style & WS_EX_LAYERED) != 0) != FAlphaBlend)
        SetWindowLongW(Handle(), GWL_EXSTYLE, style ^ WS_EX_LAYERED);
    if (FAlphaBlend && SetLayeredWindowAttributes(Handle(), 0, FAlphaBlendValue, LWA_ALPHA))
        OnAlphaApplied(FAlphaBlendValue);
}

void TForm::SetGlassFrame(const std::optional<TRect>& margins) {
    FGlassFrame = margins;
    ApplyGlassFrame();
}

bool TForm::ReachesGlass(const TRect& area) const {
    if (!FGlassFrame)
        return false;
    const TRect& glass = *FGlassFrame;
    return glass.left < 0 || area.left < glass.left || area.top < glass.top ||
           area.right > ClientWidth() - glass.right || area.bottom > ClientHeight() - glass.bottom;
}

void TForm::ApplyGlassFrame() {
    ControlHooks().UpdateGlassFrameControls(*this);
    if (!HandleAllocated())
        return;
    const TRect glass = FGlassFrame.value_or(TRect());
    const MARGINS margins{glass.left, glass.right, glass.top, glass.bottom};
    DwmExtendFrameIntoClientArea(Handle(), &margins);
    Invalidate();
}

void TForm::AlignControls(TControl* requester, TRect area) {
    TCustomControl::AlignControls(requester, area);
    if (FGlassFrame)
        ControlHooks().UpdateGlassFrameControls(*this);
}

void TForm::DragByMouse() {
    // After a quick click the button is up already, and a move begun now may stick to the mouse until the next click.
    if (GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) >= 0)
        return;
    ReleaseCapture();
    SendMessageW(Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

} // namespace vexo
