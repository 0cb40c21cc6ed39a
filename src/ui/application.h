#pragma once

#include "base/handle.h"
#include "base/message_window.h"
#include "base/win32.h"
#include "ui/component.h"
#include "ui/graphics/icon.h"
#include "ui/hints.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class TApplicationEvents;
class TControl;
class TForm;

// The program as the user sees it: the owner of the forms, the taskbar button and the message loop. It is made on
// first use, by the main thread, and belongs to it.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // The window, of no size, that owns the forms and stands for them on the taskbar.
    HWND Handle();
    const std::wstring& Title() const { return FTitle; }
    void SetTitle(std::wstring_view title);
    // The executable's first icon.
    TIcon& Icon() { return FIcon; }

    // The first form made with Create.
    TForm* MainForm() const { return FMainForm; }
    // Gives the taskbar button to the main form's own window. Set it before there is a form.
    bool MainFormOnTaskbar = false;
    bool ShowMainForm = true;

    // Shows the main form, handles messages until Terminate, and destroys the forms.
    void Run();
    static void Terminate() { PostQuitMessage(0); }

    void Minimize();
    void Restore();
    bool IsMinimized();
    // Whether one of its windows is the active one.
    bool Active() const { return FActive; }

    THints& Hints() { return FHints; }
    // The control that the mouse is on, and the one that holds it.
    TControl* MouseControl() const { return FMouseControl; }
    TControl* CaptureControl() const;

    // Has the owner destroy a component that it made with Create, from the message loop.
    void ReleaseLater(TComponent& component);
    // Holds a component that refused to go with its owner, and destroys it from the message loop once it agrees. It is
    // tried again at every release, and when it asks for one with ReleaseLater.
    void KeepRefused(std::unique_ptr<TComponent> component) noexcept;
    // Where an exception ends that would otherwise leave a window procedure: in OnException, or in the debugger output.
    void HandleException(const std::exception& error) noexcept;
    // Runs an action and sends what it throws that way.
    void Guard(const std::function<void()>& action) noexcept;

    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    TEvent<const std::exception&> OnException;

protected:
    void Notification(TComponent& removed) override;

private:
    friend class TApplicationEvents;
    friend class TControl;
    friend class TForm;
    friend class TWinControl;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    bool HandleMessage(UINT message, WPARAM wParam);
    bool FilterMessage(MSG& message);
    bool HandleSystemCommand(WPARAM command);
    void ForEachListener(const std::function<void(TApplicationEvents&)>& tell);
    void ActivateForm();
    HWND TaskbarWindow();
    void UpdateTaskbarButton();
    void SetActive(bool active);
    void ReleaseWaiting();
    void ReleaseRefused();
    void SetMouseControl(TControl* control);
    void ForgetControl(const TControl& control);

    TWindowHandle FWindow;
    TMessageWindow FReleaser;
    std::wstring FTitle;
    TIcon FIcon;
    THints FHints;
    TForm* FMainForm = nullptr;
    TControl* FMouseControl = nullptr;
    TControl* FCaptureControl = nullptr;
    std::vector<TApplicationEvents*> FListeners;
    std::vector<TComponent*> FToRelease;
    std::vector<std::unique_ptr<TComponent>> FRefused;
    bool FActive = false;
};

TApplication& Application();

// Hears of what happens to the whole application for as long as it lives.
class TApplicationEvents : public TComponent {
public:
    explicit TApplicationEvents(TComponent* owner);
    ~TApplicationEvents() override;

    // Every queued message, before it is dispatched; setting the flag swallows it. A handler may destroy this object.
    TEvent<MSG&, bool&> OnMessage;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // The shell has made the taskbar button of the application's window, which takes progress only from then on.
    TNotifyEvent OnTaskbarButtonCreated;
};

} // namespace vexo
