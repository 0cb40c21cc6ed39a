/*
 * Shows the drop-down list of a combo box in a borderless form with a list box and a separate
 * scroll bar. Open() sizes and fills the form, shows it and starts watching the application's
 * messages; Dismiss() ends this. The list box hands row drawing and choices to the combo box, and
 * closing is asked for through its ShowDropDown(false). The native list box holds the scroll
 * state: UpdateScrollBar() copies it to the separate bar, and FollowScrollBar() carries the bar's
 * position back.
 */
#include "skin/controls/combo_box_list.h"

#include "base/scope.h"
#include "imaging/pixel.h"
#include "skin/controls/rd_combo_box.h"
#include "ui/screen.h"

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

TRect ScreenRectOf(const TControl& control) {
    return {control.ClientOrigin(), control.BoundsRect().Size()};
}

} // namespace

TRdComboBoxList::TRdComboBoxList(TComponent* owner, TRdComboBox& combo, TRdScrollBar& scrollBar)
    : TListBox(owner), FCombo(combo), FScrollBar(scrollBar) {
    SetName(L"ListBox");
    SetAlign(TAlign::alClient);
    SetBorderStyle(TBorderStyle::bsNone);
    SetStyle(TListBoxStyle::lbOwnerDrawFixed);
}

// Items go in before the index that refers to them, and the scroll bar is read after both.
// Forgetting the hot row makes the next mouse move count as a new one.
void TRdComboBoxList::Load() {
    FHotIndex.reset();
    SetHint({});
    SetColor(FCombo.Color());
    SetItemHeight(FCombo.ItemHeight());
    Handle();
    SetItems(FCombo.Items());
    SetItemIndex(FCombo.ItemIndex());
    UpdateScrollBar();
    Invalidate();
}

void TRdComboBoxList::WndProc(TMessage& message) {
    // While being destroyed, the list no longer turns to the combo box or the scroll bar.
    if (IsDestroying())
        return TListBox::WndProc(message);
    switch (message.Msg) {
    case WM_ERASEBKGND: {
        const TRect client = ClientRect();
        FillRect(message.DC(), &client, Brush().Handle());
        message.Result = TRUE;
        return;
    }
    case WM_CONTEXTMENU:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return;
    case CN_DRAWITEM: return FCombo.WindowProc(message);
    default: TListBox::WndProc(message); return AfterMessage(message);
    }
}

void TRdComboBoxList::AfterMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
    case WM_PRINT:
    case WM_PRINTCLIENT:
    case WM_VSCROLL:
    case WM_KEYDOWN:
    case WM_MOUSEWHEEL:
    case LB_SETTOPINDEX: return UpdateScrollBar();
    case WM_MOUSEMOVE: return HotTrack(message.Point());
    // With a bar 17 wide, a window of 200 is left a client width of 183, which goes back to 200.
    case WM_NCCALCSIZE:
        // The native scroll bar keeps the scroll state, but is pushed out of the window.
        if ((GetWindowLongW(WindowHandle(), GWL_STYLE) & WS_VSCROLL) != 0)
            message.Data<RECT>().right += GetSystemMetrics(SM_CXVSCROLL);
        return;
    case WM_NCHITTEST: message.Result = message.Result == HTVSCROLL ? HTCLIENT : message.Result; return;
    default: return;
    }
}

void TRdComboBoxList::UpdateScrollBar() {
    // While FollowScrollBar() moves the list, reading back would change the bar that is leading.
    if (!FScrolling)
        FScrollBar.LoadScrollInfo(WindowHandle(), SB_VERT);
}

// Not by WM_VSCROLL, which carries only 16 bits and may take the position from the native bar instead.
void TRdComboBoxList::FollowScrollBar() {
    const TScopedValue scrolling(FScrolling, true);
    SetTopIndex(FScrollBar.Bar().Position());
}

void TRdComboBoxList::HotTrack(TPoint point) {
    const int index = ItemAtPos(point);
    // exchange() stores the new row and returns the old one, so moves within one row end here and
    // do not restart the hint.
    if (std::exchange(FHotIndex, index) == index)
        return;
    SetHint({});
    Application().Hints().CancelHint();
    if (index < 0)
        return;
    SetItemIndex(index);
    const std::wstring& text = Items()[static_cast<std::size_t>(index)];
    // Only text that reaches the edge gets a hint: 150 wide with 10 of offset and indent in a
    // client width of 160 does.
    if (ShowHint() && FCombo.Panel().TextWidth(text) + FCombo.TextOffX() + kTextIndent >= ClientWidth()) {
        SetHint(text);
        Application().Hints().HintMouseMessage(*this, point);
    }
}

void TRdComboBoxList::MouseLeave() {
    FHotIndex.reset();
    TListBox::MouseLeave();
}

void TRdComboBoxList::Click() {
    if (const int index = ItemIndex(); index >= 0)
        FCombo.Choose(index);
    UpdateScrollBar();
}

void TRdComboBoxList::MouseUp(TMouseButton button, TShiftState /*shift*/, TPoint /*point*/) {
    if (button == TMouseButton::mbLeft)
        FCombo.ShowDropDown(false);
}

void TRdComboBoxList::KeyDown(WORD& key, TShiftState /*shift*/) {
    if (key == VK_RETURN || key == VK_ESCAPE)
        FCombo.ShowDropDown(false);
}

TRdComboboxListForm::TRdComboboxListForm(TRdComboBox& combo) : TForm(&combo), FCombo(combo), FScrollBar(&combo) {
    SetName(L"ListForm");
    SetSubComponent(true);
    SetBorderStyle(TBorderStyle::bsNone);
    SetBorderWidth(1);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetAlphaBlend(true);
    SetDoubleBuffered(true);
    FShadow.SetName(L"Bg");
    FShadow.SetSubComponent(true);

    FScrollBar.SetName(L"VScroll");
    FScrollBar.SetSubComponent(true);
    FScrollBar.SetAlign(TAlign::alRight);
    FScrollBar.SetParent(this);
    FScrollBar.Bar().SetAutoHide(true);
    FScrollBar.OnScroll = [this](auto&&...) { FListBox.FollowScrollBar(); };
    // Focus that reaches the bar goes back to the list, so that keys work there.
    FScrollBar.OnEnter = [this](TPersistent&) { FocusList(); };

    FListBox.SetParent(this);
    SetActiveControl(&FListBox);
    FListBox.OnExit = OnDeactivate = [this](TPersistent&) { CloseIfOutside(); };
}

TRdComboboxListForm::~TRdComboboxListForm() {
    // Done here, while the list box and the scroll bar still exist; members are destroyed after
    // this body.
    DismantleWindow();
}

// Windows activates a window's owner when the window hides.
void TRdComboboxListForm::CreateParams(TCreateParams& params) {
    TForm::CreateParams(params);
    if (const TForm* form = FCombo.ParentForm(); form && form->HandleAllocated())
        params.WndParent = form->WindowHandle();
}

void TRdComboboxListForm::Open() {
    TForm* form = FCombo.ParentForm();
    if (!form)
        return;
    // An empty list still gets one row. With 8 allowed, 3 present, rows of 20 and a border of 1,
    // the height is 62.
    const int rows = std::max(std::min(FCombo.DropDownCount(), FCombo.Count()), 1);
    const TSize size(Width(), rows * FCombo.ItemHeight() + 2 * BorderWidth());
    SetBoundsRect(DropDownBounds(size, ScreenRectOf(FCombo.Panel()), form->BoundsRect(),
                                 TScreen::MonitorFromWindow(form->Handle()).Bounds));
    FListBox.Load();
    FShadow.Attach();

    // Unseen until it has been painted.
    SetAlphaBlendValue(0);
    FCombo.OnDropDownShow(FCombo);
    Show();
    // RDW_UPDATENOW paints before the call returns, so the form turns opaque with its content in
    // place.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SetAlphaBlendValue(kOpaque);

    // Only now, since CloseIfOutside() does nothing without FWatch: focus changes during Show()
    // must not close the list.
    FWatch.emplace(nullptr);
    FWatch->OnMessage = [this](MSG& message, bool& handled) { AppMessage(message, handled); };
    FWatch->OnDeactivate = [this](TPersistent&) { FCombo.ShowDropDown(false); };
    FocusList();
}

void TRdComboboxListForm::Dismiss() {
    // Comes first, because hiding takes the focus away, and OnExit or OnDeactivate could then ask
    // to close once more.
    FWatch.reset();
    Hide();
}

void TRdComboboxListForm::FocusList() {
    if (Visible() && Enabled() && FListBox.CanFocus())
        FListBox.SetFocus();
}

void TRdComboboxListForm::AppMessage(const MSG& message, bool& handled) {
    // As when the page that the combo box lies on has been turned.
    if (!IsWindowVisible(FCombo.WindowHandle()))
        return FCombo.ShowDropDown(false);
    switch (message.message) {
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: return CloseIfOutside();
    // With a bar to scroll, the wheel moves the list wherever the mouse is. Without one it closes
    // the list, unless the mouse is over the list itself.
    case WM_MOUSEWHEEL:
        if (!FScrollBar.Visible())
            return IsMouseOnFace() ? FCombo.ShowDropDown(false) : CloseIfOutside();
        handled = true;
        FListBox.Perform(message.message, message.wParam, message.lParam);
        return;
    default: return;
    }
}

bool TRdComboboxListForm::IsMouseOnFace() const {
    return FCombo.Parent() && ScreenRectOf(FCombo.Panel()).Contains(TScreen::CursorPos());
}

// A press on the face is left to the face, which would otherwise open the list again.
void TRdComboboxListForm::CloseIfOutside() {
    if (FWatch && !IsDestroying() && !IsMouseOnFace() && !BoundsRect().Contains(TScreen::CursorPos()))
        FCombo.ShowDropDown(false);
}

TRect DropDownBounds(TSize size, const TRect& face, const TRect& form, const TRect& monitor) {
    // Goes above only if it does not fit below within the form but does fit above: face 200 to
    // 220, list 100 high and form 0 to 300 give top 100. The monitor's edges then limit it, the
    // top one last, so a list taller than the monitor starts at its top and is shortened.
    const bool above = face.bottom + size.cy > form.bottom && face.top - size.cy >= form.top;
    const LONG top = std::min(above ? face.top - size.cy : face.bottom, monitor.bottom - size.cy);
    return TRect::FromBounds(face.left, std::max(top, monitor.top), size.cx, std::min<int>(size.cy, monitor.Height()));
}

} // namespace vexo
