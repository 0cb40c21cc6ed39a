#include "ui/controls/combo_box.h"

#include "ui/property.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace vexo {

TComboBox::TComboBox(TComponent* owner)
    : TListControl(owner, {CB_ADDSTRING, CB_RESETCONTENT, CB_GETCURSEL, CB_SETCURSEL, CB_SETITEMHEIGHT}) {
    ControlStyle().Include(TControlStyleFlag::csFixedHeight);
    StoreBounds({0, 0, 145, 21});
}

const TPropertyTable& TComboBox::Properties() const {
    using T = TComboBox;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TComboBox", TListControl::Properties())
        .Add(L"DropDownCount", &T::DropDownCount, &T::SetDropDownCount).Default(8)
        .Add(L"Style", &T::Style, &T::SetStyle)
        .Add(L"Text", &T::Text, &T::SetText).NotStored()
        .Add(L"TextHint", &T::TextHint, &T::SetTextHint)
        .Event(L"OnChange", &T::OnChange)
        .Event(L"OnCloseUp", &T::OnCloseUp)
        .Event(L"OnDropDown", &T::OnDropDown)
        .Event(L"OnSelect", &T::OnSelect);
    // clang-format on
    return table;
}

void TComboBox::CreateParams(TCreateParams& params) {
    TListControl::CreateParams(params);
    params.NativeClass = WC_COMBOBOXW;
    params.Style |= WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS | (IsOwnerDrawn() ? CBS_OWNERDRAWFIXED : 0);
}

void TComboBox::CreateWnd() {
    TListControl::CreateWnd();
    DoSetTextHint(FTextHint);
}

void TComboBox::WndProc(TMessage& message) {
    if (message.Msg == CN_COMMAND)
        Command(HIWORD(message.WParam));
    else
        TListControl::WndProc(message);
}

void TComboBox::Command(WORD notification) {
    switch (notification) {
    case CBN_DROPDOWN: DropDown(); return AdjustDropDown();
    case CBN_SELCHANGE: Click(); return Select();
    case CBN_CLOSEUP: return CloseUp();
    default: return;
    }
}

std::wstring TComboBox::Text() const {
    const int index = ItemIndex();
    return index < 0 ? std::wstring() : Items()[static_cast<std::size_t>(index)];
}

void TComboBox::StoreText(std::wstring_view text) {
    const auto found = std::ranges::find(Items(), text);
    // While a form is read the items may be still to come, and its ItemIndex then holds.
    if (found != Items().end() || !IsReading())
        SetItemIndex(static_cast<int>(found - Items().begin()));
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    if (std::exchange(FStyle, style) != style)
        RecreateWnd();
}

void TComboBox::SendItemHeight() {
    constexpr int kClosedBox = -1;
    Perform(CB_SETITEMHEIGHT, kClosedBox, ItemHeight());
    TListControl::SendItemHeight();
}

void TComboBox::SetTextHint(std::wstring_view hint) {
    if (FTextHint == hint)
        return;
    FTextHint = hint;
    DoSetTextHint(FTextHint);
}

void TComboBox::DoSetTextHint(const std::wstring& hint) {
    Perform(CB_SETCUEBANNER, 0, ToLParam(hint.c_str()));
}

bool TComboBox::DroppedDown() {
    return Perform(CB_GETDROPPEDSTATE) != 0;
}

void TComboBox::SetDroppedDown(bool dropped) {
    SendMessageW(Handle(), CB_SHOWDROPDOWN, dropped, 0);
}

void TComboBox::CancelMode(TControl* sender) {
    if (sender != this && DroppedDown())
        SetDroppedDown(false);
}

void TComboBox::AdjustDropDown() {
    Perform(CB_SETMINVISIBLE, std::max(FDropDownCount, 1));
}

void TComboBox::Select() {
    if (OnSelect)
        OnSelect(*this);
    else
        Change();
}

} // namespace vexo
