#include "ui/application.h"

#include "base/debug.h"
#include "base/message_pump.h"
#include "base/os_error.h"
#include "ui/control_canvas.h"
#include "ui/control_hooks.h"
#include "ui/form.h"
#include "ui/screen.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vexo {
namespace {

constexpr UINT kReleaseMessage = WM_USER;

// Sent to a window once the shell has made its taskbar button, and again when a new shell has made it anew.
UINT TaskbarButtonCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarButtonCreated");
    return message;
}

HICON FirstIcon() {
    HICON icon = nullptr;
    const auto load = [](HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR result) WINAPI -> BOOL {
        *reinterpret_cast<HICON*>(result) = LoadIconW(module, name);
        return FALSE;
    };
    EnumResourceNamesW(GetModuleHandleW(nullptr), RT_GROUP_ICON, load, ToLParam(&icon));
    return icon ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

} // namespace

TApplication& Application() {
    static TApplication application;
    return application;
}

TApplication::TApplication() : TComponent(nullptr), FReleaser([this](UINT, WPARAM, LPARAM) { ReleaseWaiting(); }) {
    // Statics go in the reverse order of their first use, and the last forms still need these.
    Screen();
    ControlHooks();
    FIcon.SetHandle(FirstIcon());
    SetMessageFilter([this](MSG& message) { return FilterMessage(message); });
}

TApplication::~TApplication() {
    ReleaseRefused();
    Dismantle();
    FHints.SetEnabled(false);
    SetMessageFilter(nullptr);
}

HWND TApplication::Handle() {
    if (FWindow)
        return FWindow.Get();
    const WNDCLASSW info{.lpfnWndProc = WindowProcedure,
                         .hInstance = GetModuleHandleW(nullptr),
                         .hIcon = FIcon.Handle(),
                         .lpszClassName = L"TApplication"};
    RegisterClassW(&info);
    FWindow.Reset(CreateWindowExW(0, info.lpszClassName, FTitle.c_str(), WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX,
                                  TScreen::Width() / 2, TScreen::Height() / 2, 0, 0, nullptr, nullptr, info.hInstance,
                                  nullptr));
    if (!FWindow)
        throw EOSError(L"Creating the application's window");
    // The shell has fewer rights than an elevated program, which would not hear it otherwise.
    ChangeWindowMessageFilterEx(FWindow.Get(), TaskbarButtonCreatedMessage(), MSGFLT_ALLOW, nullptr);
    return FWindow.Get();
}

void TApplication::SetTitle(std::wstring_view title) {
    FTitle = title;
    if (FWindow)
        SetWindowTextW(FWindow.Get(), FTitle.c_str());
}

void TApplication::Run() {
    if (!FMainForm)
        return;
    if (ShowMainForm)
        FMainForm->Show();
    RunMessageLoop();
    DestroyComponents();
}

HWND TApplication::TaskbarWindow() {
    return MainFormOnTaskbar && FMainForm ? FMainForm->Handle() : Handle();
}

void TApplication::UpdateTaskbarButton() {
    const bool wanted = !MainFormOnTaskbar && std::ranges::any_of(Screen().Forms(), &TForm::Showing);
    if (FWindow && wanted != (IsWindowVisible(FWindow.Get()) != FALSE))
        ShowWindow(FWindow.Get(), wanted ? SW_SHOWNA : SW_HIDE);
}

bool TApplication::IsMinimized() {
    return IsIconic(TaskbarWindow()) != FALSE;
}

void TApplication::Minimize() {
    if (IsMinimized())
        return;
    FHints.CancelHint();
    ShowWindow(TaskbarWindow(), SW_MINIMIZE);
    // Windows hides the forms along with the window that owns them; Wine has to be told.
    ShowOwnedPopups(TaskbarWindow(), FALSE);
    OnMinimize(*this);
}

void TApplication::Restore() {
    if (!IsMinimized())
        return;
    ShowWindow(TaskbarWindow(), SW_RESTORE);
    ShowOwnedPopups(TaskbarWindow(), TRUE);
    ActivateForm();
    OnRestore(*this);
}

// The application's own window has no use for the focus.
void TApplication::ActivateForm() {
    for (const TForm* form : {Screen().ActiveForm(), FMainForm}) {
        if (form && IsWindowVisible(form->WindowHandle()) && IsWindowEnabled(form->WindowHandle())) {
            SetActiveWindow(form->WindowHandle());
            return;
        }
    }
}

LRESULT CALLBACK TApplication::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    bool handled = false;
    if (TApplication& application = Application(); !application.IsDestroying())
        application.Guard([&] { handled = application.HandleMessage(message, wParam); });
    return handled ? 0 : DefWindowProcW(window, message, wParam, lParam);
}

bool TApplication::HandleMessage(UINT message, WPARAM wParam) {
    if (message == TaskbarButtonCreatedMessage()) {
        ForEachListener([&](TApplicationEvents& listener) { listener.OnTaskbarButtonCreated(*this); });
        return true;
    }
    switch (message) {
    case WM_SYSCOMMAND: return HandleSystemCommand(wParam);
    case WM_ACTIVATEAPP: SetActive(wParam != 0); return false;
    case WM_SETFOCUS: ActivateForm(); return true;
    case WM_CLOSE:
        // A disabled main form waits for a modal one.
        if (FMainForm && IsWindowEnabled(FMainForm->WindowHandle()))
            FMainForm->Close();
        return true;
    default: return false;
    }
}

bool TApplication::HandleSystemCommand(WPARAM command) {
    command &= 0xFFF0; // Windows keeps the low bits for itself
    if (command == SC_MINIMIZE)
        Minimize();
    else if (command == SC_RESTORE && IsMinimized())
        Restore();
    else
        return false;
    return true;
}

bool TApplication::FilterMessage(MSG& message) {
    TControlCanvas::ReleaseAll();
    bool handled = false;
    Guard([&] {
        if (IsKeyMessage(message.message) || message.message == WM_MOUSEWHEEL)
            FHints.CancelHint();
        ForEachListener([&](TApplicationEvents& listener) { listener.OnMessage(message, handled); });
    });
    return handled;
}

void TApplication::ForEachListener(const std::function<void(TApplicationEvents&)>& tell) {
    // One that has been told may destroy others.
    for (TApplicationEvents* listener : std::vector(FListeners)) {
        if (std::ranges::count(FListeners, listener) != 0)
            tell(*listener);
    }
}

void TApplication::SetActive(bool active) {
    if (std::exchange(FActive, active) == active)
        return;
    if (!active)
        FHints.CancelHint();
    ForEachListener(
        [&](TApplicationEvents& listener) { (active ? listener.OnActivate : listener.OnDeactivate)(*this); });
}

TControl* TApplication::CaptureControl() const {
    const TWinControl* host = FCaptureControl ? FCaptureControl->WindowHost() : nullptr;
    return host && host->HandleAllocated() && host->WindowHandle() == GetCapture() ? FCaptureControl : nullptr;
}

void TApplication::SetMouseControl(TControl* control) {
    if (FMouseControl == control)
        return;
    if (TControl* left = std::exchange(FMouseControl, control))
        left->MouseLeave();
    if (!control)
        FHints.CancelHint();
    else if (FMouseControl == control)
        control->MouseEnter();
}

void TApplication::ForgetControl(const TControl& control) {
    if (CaptureControl() == &control)
        ReleaseCapture();
    if (FCaptureControl == &control)
        FCaptureControl = nullptr;
    if (FMouseControl == &control)
        FMouseControl = nullptr;
    if (FHints.HintControl() == &control)
        FHints.CancelHint();
}

void TApplication::ReleaseLater(TComponent& component) {
    if (std::ranges::count(FToRelease, &component) != 0)
        return;
    FreeNotification(component);
    FToRelease.push_back(&component);
    PostMessageW(FReleaser.Handle(), kReleaseMessage, 0, 0);
}

void TApplication::KeepRefused(std::unique_ptr<TComponent> component) noexcept {
    FRefused.push_back(std::move(component));
    PostMessageW(FReleaser.Handle(), kReleaseMessage, 0, 0);
}

void TApplication::ReleaseWaiting() {
    while (!FToRelease.empty()) {
        TComponent& component = *FToRelease.back();
        FToRelease.pop_back();
        if (TComponent* owner = component.Owner())
            Guard([&] { owner->Destroy(component); });
    }
    ReleaseRefused();
}

void TApplication::ReleaseRefused() {
    // Destroying one may leave others here.
    std::vector<std::unique_ptr<TComponent>> refused = std::exchange(FRefused, {});
    std::erase_if(refused, TComponentDeleter::TryDestroy);
    FRefused.insert(FRefused.end(), std::make_move_iterator(refused.begin()), std::make_move_iterator(refused.end()));
}

void TApplication::Notification(TComponent& removed) {
    TComponent::Notification(removed);
    std::erase(FToRelease, &removed);
    if (&removed == FMainForm)
        FMainForm = nullptr;
}

void TApplication::Guard(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

void TApplication::HandleException(const std::exception& error) noexcept {
    if (dynamic_cast<const EAbort*>(&error))
        return;
    if (OnException)
        Guarded([&] { OnException(error); });
    else
        DebugOutput(error);
}

TApplicationEvents::TApplicationEvents(TComponent* owner) : TComponent(owner) {
    Application().FListeners.push_back(this);
}

TApplicationEvents::~TApplicationEvents() {
    std::erase(Application().FListeners, this);
}

} // namespace vexo
