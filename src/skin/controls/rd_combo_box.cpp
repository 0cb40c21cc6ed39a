#include "skin/controls/rd_combo_box.h"

#include "skin/binding/parent_background.h"
#include "ui/graphics/device_context.h"
#include "ui/property.h"

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

constexpr int kHeightOfPicture = -1;
// A picture that is no higher than this is only ever stretched.
constexpr int kTinyPicture = 9;
constexpr WORD kNativeListId = 1000;

// The keys with which the native control would show its own list.
bool TogglesList(const TMessage& message) {
    return message.Msg == WM_KEYDOWN
               ? message.WParam == VK_F4
               : message.Msg == WM_SYSKEYDOWN && (message.WParam == VK_UP || message.WParam == VK_DOWN);
}

} // namespace

TRdComboBox::TRdComboBox(TComponent* owner) : TSkinnedControl(owner) {
    ControlStyle().Exclude(TControlStyleFlag::csFixedHeight);
    SetColor(clBlack);
    SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    SetBorderColor(kDefaultBorderColor);
    for (TPicture* picture : {&Background, &BackgroundHot, &BackgroundFocus, &BackgroundClick, &BackgroundDisable})
        picture->OnChange = [this](TPersistent&) { LooksChanged(); };
    BackgroundOption.OnChange = [this] {
        BackgroundOption.AnswerMarginsRequest(Background.Size());
        LooksChanged();
    };
}

TRdComboBox::~TRdComboBox() {
    DismantleWindow();
}

const TPropertyTable& TRdComboBox::Properties() const {
    using T = TRdComboBox;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdComboBox", TSkinnedControl::Properties())
        .Redeclare(L"Color").Default(clBlack)
        .Redeclare(L"Style").Default(TComboBoxStyle::csOwnerDrawFixed)
        .Add(L"AutoSize", &T::AutoSize, &T::SetAutoSize)
        .Add(L"ComboboxHeight", &T::ComboboxHeight, &T::SetComboboxHeight)
        .Add(L"FontDisableColor", &T::FontDisableColor, &T::SetFontDisableColor).Default(clGrayText)
        .Add(L"FontHintColor", &T::FontHintColor, &T::SetFontHintColor).Default(clGray)
        .Add(L"BorderColor", &T::BorderColor, &T::SetBorderColor).Default(kDefaultBorderColor)
        .Add(L"ItemHotBgColor", &T::ItemHotBgColor).Default(kDefaultItemHotBgColor)
        .Add(L"ItemHotColor", &T::ItemHotColor).Default(clWhite)
        .Add(L"ItemColor", &T::ItemColor).Default(clDefault)
        .Add(L"TextOffX", &T::TextOffX, &T::SetTextOffX).Default(kDefaultTextOffX)
        .Object(L"Background", &T::Background)
        .Object(L"BackgroundHot", &T::BackgroundHot)
        .Object(L"BackgroundFocus", &T::BackgroundFocus)
        .Object(L"BackgroundClick", &T::BackgroundClick)
        .Object(L"BackgroundDisable", &T::BackgroundDisable)
        .Object(L"BackgroundOption", &T::BackgroundOption)
        .Object(L"VScrollBar", &T::VScrollBar)
        .Object(L"ListFormShadow", &T::ListFormShadow)
        .Event(L"OnDropDownShow", &T::OnDropDownShow);
    // clang-format on
    return table;
}

void TRdComboBox::Loaded() {
    TSkinnedControl::Loaded();
    LooksChanged();
}

void TRdComboBox::CreateParams(TCreateParams& params) {
    TSkinnedControl::CreateParams(params);
    params.ExStyle |= WS_EX_TRANSPARENT;
}

void TRdComboBox::CreateWnd() {
    TSkinnedControl::CreateWnd();
    // Windows owns the region from here on.
    if (!IsDesigning())
        SetWindowRgn(Handle(), CreateRectRgn(0, 0, 0, 0), FALSE);
    PlacePanel();
}

void TRdComboBox::WndProc(TMessage& message) {
    if (!IsDesigning() && HideFromView(message))
        return;
    switch (message.Msg) {
    case CB_SHOWDROPDOWN:
        message = {CN_COMMAND, static_cast<WPARAM>(MAKEWPARAM(0, message.WParam != 0 ? CBN_DROPDOWN : CBN_CLOSEUP))};
        break;
    case CB_GETDROPPEDSTATE: message.Result = FListForm.Visible(); return;
    default: break;
    }
    TSkinnedControl::WndProc(message);

    // Windows decides the height, and so where the face lies.
    if (message.Msg == WM_WINDOWPOSCHANGED)
        PlacePanel();
    else if (message.Msg == CB_SETCURSEL || message.Msg == CB_RESETCONTENT)
        FPanel.Invalidate();
    else if (message.Msg == WM_PARENTNOTIFY && message.WParam == MAKEWPARAM(WM_CREATE, kNativeListId))
        ShowWindow(reinterpret_cast<HWND>(message.LParam), SW_HIDE);
}

bool TRdComboBox::HideFromView(TMessage& message) {
    if (message.Msg == WM_NCHITTEST)
        message.Result = HTTRANSPARENT;
    return message.Msg == WM_NCHITTEST || message.Msg == WM_ERASEBKGND || message.Msg == WM_NCPAINT ||
           message.Msg == WM_PRINT || message.Msg == WM_PRINTCLIENT;
}

void TRdComboBox::DefaultHandler(TMessage& message) {
    if (TogglesList(message))
        ShowDropDown(!DroppedDown());
    else if (message.Msg != WM_MOUSEWHEEL)
        TSkinnedControl::DefaultHandler(message);
}

void TRdComboBox::PaintWindow(HDC dc) {
    const TMemoryDC buffer(dc, BoundsRect().Size());
    TCanvas canvas(buffer.Handle());
    canvas.Brush().SetColor(Color());
    canvas.FillRect(TRect(BoundsRect().Size()));
    PaintParentBackground(*this, canvas);
    FPanel.PaintTo(canvas, FPanel.BoundsRect().Moved(-BoundsRect().TopLeft()));
    BitBlt(dc, 0, 0, Width(), Height(), buffer.Handle(), 0, 0, SRCCOPY);
}

void TRdComboBox::DrawItem(int index, const TRect& area, TOwnerDrawState state) {
    if (state.Contains(TOwnerDrawFlag::odSelected)) {
        Canvas().Brush().SetColor(ItemHotBgColor);
        Canvas().Font().SetColor(ItemHotColor);
    } else if (ItemColor != clDefault) {
        Canvas().Font().SetColor(ItemColor);
    }
    if (OnDrawItem)
        return OnDrawItem(*this, index, area, state);
    Canvas().FillRect(area);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().TextRect(TRect(area.left + FTextOffX + TRdComboBoxList::kTextIndent, area.top, area.right, area.bottom),
                      Items().at(static_cast<std::size_t>(index)), kComboTextFormat);
}

void TRdComboBox::ShowDropDown(bool show) {
    Perform(CB_SHOWDROPDOWN, show);
    Invalidate();
}

void TRdComboBox::DropDown() {
    FListForm.SetWidth(FPanel.Width());
    TSkinnedControl::DropDown();
    FPanel.Invalidate();
}

void TRdComboBox::CloseUp() {
    if (!FListForm.Visible())
        return;
    FListForm.Dismiss();
    FPanel.Invalidate();
    TSkinnedControl::CloseUp();
}

// A press on the face toggles the list by itself.
void TRdComboBox::CancelMode(TControl* sender) {
    if (sender != &FPanel)
        TSkinnedControl::CancelMode(sender);
}

void TRdComboBox::Choose(int index) {
    SetItemIndex(index);
    Click();
    Select();
}

void TRdComboBox::Select() {
    TSkinnedControl::Select();
    LooksChanged();
}

void TRdComboBox::SetItemIndex(int index) {
    TSkinnedControl::SetItemIndex(index);
    LooksChanged();
}

void TRdComboBox::SetItemHeight(int height) {
    TSkinnedControl::SetItemHeight(height);
    PlacePanel();
}

void TRdComboBox::SetComboboxHeight(int value) {
    if (std::exchange(FComboboxHeight, value) != value)
        PlacePanel();
}

void TRdComboBox::SetTextOffX(int value) {
    if (std::exchange(FTextOffX, value) != value)
        LooksChanged();
}

void TRdComboBox::SetFontDisableColor(TColor value) {
    if (std::exchange(FFontDisableColor, value) != value)
        FPanel.Invalidate();
}

void TRdComboBox::SetFontHintColor(TColor value) {
    if (std::exchange(FFontHintColor, value) != value)
        FPanel.Invalidate();
}

void TRdComboBox::DoSetTextHint(const std::wstring& hint) {
    TSkinnedControl::DoSetTextHint(hint);
    FPanel.Invalidate();
}

void TRdComboBox::FontChanged() {
    TSkinnedControl::FontChanged();
    LooksChanged();
}

void TRdComboBox::LooksChanged() {
    if (IsLoading())
        return;
    AdjustSize();
    PlacePanel();
    FPanel.Invalidate();
}

void TRdComboBox::AdjustSize() {
    if (!AutoSize() || IsLoading() || IsDestroying())
        return;
    SetItemHeight(Background.Height());
    TSkinnedControl::AdjustSize();
}

void TRdComboBox::CanAutoSize(TSize& size) {
    size.cx = std::max<int>(Background.Empty() ? size.cx : Background.Width(), FPanel.WidthFor(Text()));
}

int TRdComboBox::PanelHeight() const {
    if (FComboboxHeight > 0)
        return FComboboxHeight;
    const bool unstretched = FComboboxHeight == kHeightOfPicture || BackgroundOption.Empty();
    return unstretched && Background.Height() > kTinyPicture ? Background.Height() : ItemHeight();
}

void TRdComboBox::PlacePanel() {
    FPanel.SetBounds(Left(), Top() + Height() - PanelHeight(), Width(), PanelHeight());
}

void TRdComboBox::SetBounds(int left, int top, int width, int height) {
    TSkinnedControl::SetBounds(left, top, width, height);
    PlacePanel();
}

void TRdComboBox::SetParent(TWinControl* parent) {
    TSkinnedControl::SetParent(parent);
    FPanel.SetParent(parent);
    FPanel.BringToFront();
}

void TRdComboBox::SetZOrder(bool topMost) {
    TSkinnedControl::SetZOrder(topMost);
    if (topMost)
        FPanel.BringToFront();
}

void TRdComboBox::Invalidate() {
    TSkinnedControl::Invalidate();
    FPanel.Invalidate();
}

void TRdComboBox::Repaint() {
    TSkinnedControl::Repaint();
    FPanel.Repaint();
    FListForm.ListBox().Repaint();
}

void TRdComboBox::VisibleChanged() {
    TSkinnedControl::VisibleChanged();
    FPanel.SetVisible(Visible());
    if (!Visible())
        CloseUp();
}

void TRdComboBox::EnabledChanged() {
    TSkinnedControl::EnabledChanged();
    FPanel.SetEnabled(Enabled());
    if (!Enabled())
        CloseUp();
    FListForm.SetEnabled(Enabled());
}

void TRdComboBox::SetHint(std::wstring_view hint) {
    TSkinnedControl::SetHint(hint);
    FPanel.SetHint(hint);
}

void TRdComboBox::ShowHintChanged() {
    TSkinnedControl::ShowHintChanged();
    FPanel.SetShowHint(ShowHint());
    FListForm.ListBox().SetShowHint(ShowHint());
}

void TRdComboBox::SetFocus() {
    if (IsDesigning())
        TSkinnedControl::SetFocus();
}

void TRdComboBox::DoEnter() {
    FPanel.SetFocused(true);
    TSkinnedControl::DoEnter();
}

void TRdComboBox::DoExit() {
    FPanel.SetFocused(false);
    TSkinnedControl::DoExit();
}

} // namespace vexo
