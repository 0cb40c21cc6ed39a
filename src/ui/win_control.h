#pragma once

#include "base/win32.h"
#include "ui/control.h"
#include "ui/graphics/brush.h"

#include <string>
#include <vector>

namespace vexo {

// How a control's window is to be made.
struct TCreateParams {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    // The parent of a child window, the owner of a top-level one.
    HWND WndParent = nullptr;
    UINT ClassStyle = CS_DBLCLKS;
    // The Windows control to build on, such as "EDIT".
    const wchar_t* NativeClass = nullptr;
};

// A control with a window, which can hold other controls and take the focus. The window is made when it is first needed
// or shown; layout never needs it.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    const TPropertyTable& Properties() const override;
    std::vector<TComponent*> GetChildren() const override;

    // The window (win_control.cpp). Handle makes it when there is none; WindowHandle is null then.
    HWND Handle();
    HWND WindowHandle() const { return FHandle; }
    bool HandleAllocated() const { return FHandle != nullptr; }
    void DestroyHandle();
    // Makes an existing window anew, for a style that cannot change afterwards.
    void RecreateWnd();
    // Whether its window has been told to show. A parent may still hide it.
    bool Showing() const { return FShowing; }
    std::wstring Text() const override;
    void WndProc(TMessage& message) override;

    // Children (win_control_children.cpp), from the bottom up: first those without a window, then those with one.
    const std::vector<TControl*>& Controls() const { return FControls; }
    // The control itself or one at any depth in it.
    bool ContainsControl(const TControl* control) const;
    // The topmost window-less child that takes the mouse at this client point.
    TControl* ControlAtPos(TPoint point, bool allowDisabled) const;
    // A child is about to be shown through Show; a container of pages turns to it.
    virtual void ShowControl(TControl& control);

    // Layout (win_control_layout.cpp).
    void SetBounds(int left, int top, int width, int height) override;
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);
    TMargins& Padding() { return FPadding; }
    const TMargins& Padding() const { return FPadding; }
    void DisableAlign() { ++FAlignLock; }
    void EnableAlign();
    void Realign();

    // Painting (win_control_paint.cpp).
    void Invalidate() override;
    void Update() override;
    // Follows Color.
    TBrush& Brush() { return FBrush; }
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool buffered) { FDoubleBuffered = buffered; }
    bool ParentBackground() const { return ControlStyle().Contains(TControlStyleFlag::csParentBackground); }
    virtual void SetParentBackground(bool fromParent);
    void EraseInto(HDC dc);
    // Paints the control, then its window-less children, without erasing.
    void PaintHandler(HDC dc);
    virtual void PaintWindow(HDC dc);
    void PaintControls(HDC dc);

    // Focus and keys (win_control_input.cpp).
    bool CanFocus();
    bool Focused() const { return FHandle && GetFocus() == FHandle; }
    // Throws EInvalidOperation when it cannot take the focus.
    virtual void SetFocus();
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop) { FTabStop = tabStop; }
    // Its place among its parent's windowed children; -1 without a parent.
    int TabOrder() const;
    void SetTabOrder(int order);
    // The windowed controls inside it at any depth, in tab order.
    std::vector<TWinControl*> TabOrderList() const;
    bool DialogChar(wchar_t key) override;
    // A press elsewhere on the form, or something like it, ends what the focused control has open.
    virtual void CancelMode(TControl* /*sender*/) {}

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    void Loaded() override;

    virtual void CreateParams(TCreateParams& params);
    // Makes the window and gives it the control's state.
    virtual void CreateWnd();
    virtual void CreateWindowHandle(const TCreateParams& params);
    // The window is about to go while the control stays: the moment to save what only the window knows.
    virtual void DestroyWnd();
    // Passes the message to the native control, or to Windows.
    void DefaultHandler(TMessage& message) override;
    // Shows or hides the window as Showing says.
    virtual void ShowingChanged();
    // Whether it is a window of its own on the screen when it has no parent.
    virtual bool IsTopLevel() const { return false; }

    // Turns the client rectangle into the area for aligned children.
    virtual void AdjustClientRect(TRect& area) const;
    // Places the children in the area. The one that asked for it, if any, wins a tie.
    virtual void AlignControls(TControl* requester, TRect area);

    // The focus has come into the control or one in it, or has left.
    virtual void DoEnter() { OnEnter(*this); }
    virtual void DoExit() { OnExit(*this); }
    virtual void KeyDown(WORD& key, TShiftState shift) { OnKeyDown(*this, key, shift); }
    virtual void KeyUp(WORD& key, TShiftState shift) { OnKeyUp(*this, key, shift); }
    virtual void KeyPress(wchar_t& key) { OnKeyPress(*this, key); }

    void StoreText(std::wstring_view text) override;
    void SetZOrder(bool topMost) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    void ShowHintChanged() override;

    // Destroys what it owns and its window. A destructor calls it first when those must still find its part alive.
    void DismantleWindow();

private:
    friend class TControl;
    friend class TForm;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void Dispatch(TMessage& message);
    bool HandleWindowMessage(TMessage& message);
    void ForgetWindow();
    void UpdateShowing();
    void SendFont();
    bool Reflect(TMessage& message);
    void AnswerColorMessage(TMessage& message);

    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);
    void Restack(TControl& control, bool topMost);
    void RestackWindow();
    std::vector<TWinControl*> WindowedChildren() const;
    void PassOnToChildren();
    void GiveUpFocus();
    void ApplyLoadedTabOrder();

    void AlignControl(TControl* requester);
    static void Place(TControl& control, const TRect& bounds);
    static void PlaceAligned(TControl& control, TRect& area);
    void PlaceAnchored(TControl& control) const;
    void WindowPosChanging(TMessage& message);
    void WindowPosChanged(TMessage& message);
    TRect WindowBounds() const;
    void TakeWindowBounds();

    bool HandlePaintMessage(TMessage& message);
    void PaintRequested(TMessage& message);
    void PaintBuffered(HDC dc, const TRect& area);
    void EraseBackground(TMessage& message);
    void PaintBorder(HDC windowDC);

    bool HandleInputMessage(TMessage& message);
    void TrackMouse(TPoint point);
    bool RouteMouse(TMessage& message);
    bool HandleKey(TMessage& message);
    bool HandleDialogKey(const TMessage& message);
    bool ShowCursor(const TMessage& message);
    bool AskMouseActivate(TMessage& message);
    TControl& ControlUnder(TPoint screenPoint);

    HWND FHandle = nullptr;
    WNDPROC FNativeProc = nullptr;
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    TBrush FBrush;
    TMargins FPadding{0};
    int FBorderWidth = 0;
    int FAlignLock = 0;
    int FLoadedTabOrder = -1;
    bool FShowing = false;
    bool FDoubleBuffered = false;
    bool FTabStop = false;
    bool FPlacingWindow = false;
};

// The control that has this window, if any. Main thread only.
TWinControl* FindControl(HWND window);

} // namespace vexo
