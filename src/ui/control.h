#pragma once

#include "ui/component.h"
#include "ui/control_style.h"
#include "ui/graphics/color.h"
#include "ui/graphics/font.h"
#include "ui/graphics/geometry.h"
#include "ui/hint_info.h"
#include "ui/input.h"
#include "ui/layout.h"
#include "ui/message.h"
#include "ui/text_layout.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace vexo {

class TForm;
class TPopupMenu;
class TWinControl;

// A visible component: a rectangle in its parent that paints itself and answers the mouse. Its owner decides how long
// it lives; its parent only shows it. Derive from TGraphicControl or TCustomControl.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    const TPropertyTable& Properties() const override;
    void SetName(std::wstring_view name) override;
    bool HasParent() const override { return FParent != nullptr; }

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    // The form that it lies on or is.
    TForm* ParentForm();
    // The control whose window shows it: itself when it has one, else its parent.
    TWinControl* WindowHost();
    bool IsWindowed() const { return FWindowed; }
    void BringToFront() { SetZOrder(true); }
    void SendToBack() { SetZOrder(false); }

    TControlStyle& ControlStyle() { return FControlStyle; }
    const TControlStyle& ControlStyle() const { return FControlStyle; }
    TControlState& ControlState() { return FControlState; }
    const TControlState& ControlState() const { return FControlState; }
    bool IsOpaque() const { return FControlStyle.Contains(TControlStyleFlag::csOpaque); }

    // Place and size (control_bounds.cpp). Bounds are in the parent's client coordinates.
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
    void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
    void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
    void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }
    void SetBoundsRect(const TRect& bounds);
    virtual void SetBounds(int left, int top, int width, int height);

    virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width) { SetWidth(width + FWidth - ClientWidth()); }
    void SetClientHeight(int height) { SetHeight(height + FHeight - ClientHeight()); }
    // The client area's top left corner on the screen.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool withMargins);
    TMargins& Margins() { return FMargins; }
    const TMargins& Margins() const { return FMargins; }
    TSizeConstraints& Constraints() const { return *FConstraints; }
    // The new object takes over the limits and the change handler.
    void ReplaceConstraints(std::unique_ptr<TSizeConstraints> constraints);
    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool autoSize);
    // Applies the constraints and the automatic size again.
    virtual void AdjustSize();

    // Looks (control.cpp). A value that the control takes from its parent becomes its own when it is set.
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    void Show();
    void Hide() { SetVisible(false); }
    // Visible, or shown all the same because it is being designed.
    bool IsDrawn() const;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    virtual std::wstring Text() const { return FText; }
    void SetText(std::wstring_view text);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool fromParent);
    TFont& Font() const { return *FFont; }
    void SetFont(const TFont& font) { FFont->Assign(&font); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool fromParent);
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode mode);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    const std::wstring& Hint() const { return FHint; }
    virtual void SetHint(std::wstring_view hint) { FHint = hint; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool fromParent);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);

    // Asks for a paint; paints what is due; does both.
    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();

    // Messages and the mouse (control_messages.cpp). Perform calls WindowProc, which starts out as WndProc; whoever
    // takes it over keeps the old value and calls that.
    LRESULT Perform(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    TWndMethod WindowProc;
    virtual void WndProc(TMessage& message);

    bool MouseCapture() const;
    void SetMouseCapture(bool capture);
    // Whether the mouse is on the control at this client point, rather than on what lies below.
    virtual bool AcceptsMouseAt(TPoint /*point*/) { return true; }
    virtual void Click() { OnClick(*this); }
    virtual void MouseEnter() { OnMouseEnter(*this); }
    virtual void MouseLeave() { OnMouseLeave(*this); }
    // True when the turn was used.
    virtual bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPoint);
    // The last word on a hint; false shows none.
    virtual bool HintShow(THintInfo& /*info*/) { return true; }
    virtual void HintShowPause(bool /*hintActive*/, std::chrono::milliseconds& /*pause*/) {}
    // An accelerator key is looking for its control; true takes it.
    virtual bool DialogChar(wchar_t /*key*/) { return false; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TMouseActivateEvent OnMouseActivate;
    TContextPopupEvent OnContextPopup;
    TNotifyEvent OnResize;
    // The size that it is about to take, and whether it may.
    TEvent<TPersistent&, TSize&, bool&> OnCanResize;
    TEvent<TPersistent&, TSizeLimits&> OnConstrainedResize;

protected:
    void Notification(TComponent& removed) override;
    void ReadState(TFormReader& reader) override;
    void Loaded() override;

    // Puts another kind of font in place of the control's; it takes over the change handler.
    void ReplaceFont(std::unique_ptr<TFont> font);
    // Changes the fields and nothing else.
    void StoreBounds(const TRect& bounds);
    virtual void StoreText(std::wstring_view text) { FText = text; }
    virtual void SetZOrder(bool topMost);
    // With AutoSize on, changes a proposed size into the one that the content needs.
    virtual void CanAutoSize(TSize& /*size*/) {}
    // The size has changed, and the control is not loading.
    virtual void Resize();
    void RequestAlign();

    virtual void VisibleChanging() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() { Invalidate(); }
    virtual void TextChanged() {}
    virtual void ColorChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void ShowHintChanged() {}

    // The setter of a value that changes only how the control looks: leave if unchanged, store, repaint.
    template <typename TField, typename TValue>
    void Restyle(TField& field, const TValue& value) {
        if (field == value)
            return;
        field = value;
        Invalidate();
    }

    // What is left of a message when WndProc has had its turn.
    virtual void DefaultHandler(TMessage& /*message*/) {}
    virtual void MouseDown(TMouseButton button, TShiftState shift, TPoint point);
    virtual void MouseUp(TMouseButton button, TShiftState shift, TPoint point);
    virtual void MouseMove(TShiftState shift, TPoint point);
    virtual void DblClick() { OnDblClick(*this); }
    virtual bool DoMouseWheelDown(TShiftState shift, TPoint screenPoint);
    virtual bool DoMouseWheelUp(TShiftState shift, TPoint screenPoint);

private:
    friend class TWinControl;

    [[noreturn]] void ThrowNoParentWindow() const;
    void FollowParent();
    void OwnFontChanged();
    TSize AllowedSize(TSize size);
    void BoundsChanged(const TRect& before);
    void UpdateAnchorRules();
    void InvalidatePlace(bool opaque);
    bool IsCoveredFromBelow() const;
    void ButtonPressed(TMessage& message, TMouseButton button, bool doubleClick);
    void ButtonReleased(TMessage& message, TMouseButton button);
    bool ShowContextMenu(TPoint screenPoint);

    TWinControl* FParent = nullptr;
    TControlStyle FControlStyle;
    TControlState FControlState;

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = TAlign::alNone;
    TAnchors FAnchors = AnchorsOf(TAlign::alNone);
    // Where it was last put, and how large its parent was then: the anchors keep the distances between the two.
    TRect FAnchoredBounds;
    TSize FAnchoredParentSize;
    TMargins FMargins{3};
    std::unique_ptr<TSizeConstraints> FConstraints;
    bool FAlignWithMargins = false;
    bool FAutoSize = false;

    std::wstring FText;
    std::wstring FHint;
    std::unique_ptr<TFont> FFont;
    TColor FColor = clWindow;
    TBiDiMode FBiDiMode = TBiDiMode::bdLeftToRight;
    TCursor FCursor = TCursor::crDefault;
    TPopupMenu* FPopupMenu = nullptr;
    int FWheelRest = 0;
    bool FWindowed = false;
    bool FVisible = true;
    bool FEnabled = true;
    bool FShowHint = false;
    bool FParentColor = true;
    bool FParentFont = true;
    bool FParentShowHint = true;
    bool FTakingParentFont = false;
};

} // namespace vexo
