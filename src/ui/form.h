#pragma once

#include "ui/custom_control.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TCloseAction { caNone, caHide, caFree };
enum class TModalResult { mrNone, mrOk, mrCancel };

constexpr std::wstring_view EnumNames(TFormStyle) {
    return L"fsNormal fsStayOnTop";
}

constexpr std::wstring_view EnumNames(TPosition) {
    return L"poDesigned poScreenCenter poMainFormCenter poOwnerFormCenter";
}

constexpr std::wstring_view EnumNames(TWindowState) {
    return L"wsNormal wsMinimized wsMaximized";
}

// A top-level window, hidden at first. A derived class calls LoadForm in its constructor; OnCreate follows when the
// object is complete. The first form that the application creates is the main form, and closing it ends the program.
// Forms keep their size in pixels and never scroll.
class TForm : public TCustomControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;
    TRect ClientRect() const override;

    std::wstring Caption() const { return Text(); }
    void SetCaption(std::wstring_view caption) { SetText(caption); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    // Where it is put each time that it is shown.
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool blend);
    std::uint8_t AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(std::uint8_t alpha);
    // How far the desktop's glass reaches into the client area from each edge; negative for a sheet of glass.
    const std::optional<TRect>& GlassFrame() const { return FGlassFrame; }
    void SetGlassFrame(const std::optional<TRect>& margins);
    // Whether a rectangle in the form's client coordinates reaches onto the glass.
    bool ReachesGlass(const TRect& area) const;

    // Shows it in front.
    void Show();
    // Whether it is in the middle of being shown or hidden.
    bool IsChangingVisibility() const { return FChangingVisibility; }
    // Disables the other windows and returns when the form has closed or the program is asked to quit.
    TModalResult ShowModal();
    // Anything but mrNone closes a modal form.
    void SetModalResult(TModalResult result) { FModalResult = result; }
    // Asks OnCloseQuery, then OnClose.
    void Close();
    // Lets the form follow the mouse, as when its title bar is pressed. Returns when the button is released.
    void DragByMouse();

    // Focus (form_focus.cpp). The active control has the focus whenever the form is active.
    bool Active() const { return FActive; }
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    // Makes it the active control and activates the form.
    void FocusControl(TWinControl& control);
    // Takes the focus from the control or from one in it; the form itself keeps it.
    void DefocusControl(TWinControl& control);
    // Records that the control has the focus, with DoExit and DoEnter along the way.
    void SetFocusedControl(TWinControl& control);
    void SelectNext(bool forwards);
    void SetFocus() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TEvent<TPersistent&, bool&> OnCloseQuery;
    TEvent<TPersistent&, TCloseAction&> OnClose;
    // The window has taken this alpha.
    TEvent<std::uint8_t> OnAlphaApplied;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void ShowingChanged() override;
    bool IsTopLevel() const override { return true; }
    void AlignControls(TControl* requester, TRect area) override;
    void Paint() override { OnPaint(*this); }

    virtual void DoShow() { OnShow(*this); }
    virtual void DoHide() { OnHide(*this); }
    // Gives the window AlphaBlend and AlphaBlendValue. A form that presents its own layer overrides this.
    virtual void UpdateLayeredAttributes();

private:
    friend class TWinControl;

    bool HandleFormMessage(TMessage& message);
    bool CloseQuery();
    TCloseAction AskToClose();
    bool FinishModal();
    void MoveToPosition();
    int ShowCommand() const;
    void ApplyGlassFrame();
    void ActivationChanged(bool active);
    void PassFocusOn();
    TWinControl* NextTabStop(bool forwards) const;
    void GiveUpActivation();
    void ForgetControl(TWinControl& control);

    TBorderStyle FBorderStyle = TBorderStyle::bsSizeable;
    TFormStyle FFormStyle = TFormStyle::fsNormal;
    TPosition FPosition = TPosition::poDesigned;
    TWindowState FWindowState = TWindowState::wsNormal;
    TModalResult FModalResult = TModalResult::mrNone;
    std::optional<TRect> FGlassFrame;
    TWinControl* FActiveControl = nullptr;
    // The innermost control that has had DoEnter and not yet DoExit.
    TWinControl* FEntered = this;
    std::uint8_t FAlphaBlendValue = 255;
    bool FAlphaBlend = false;
    bool FActive = false;
    bool FModal = false;
    bool FChangingVisibility = false;
};

} // namespace vexo
