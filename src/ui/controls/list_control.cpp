#include "ui/controls/list_control.h"

#include "ui/property.h"

#include <utility>

namespace vexo {

TOwnerDrawState OwnerDrawStateOf(UINT itemState) {
    using enum TOwnerDrawFlag;
    TOwnerDrawState state;
    state.Set(odSelected, (itemState & ODS_SELECTED) != 0);
    state.Set(odDisabled, (itemState & ODS_DISABLED) != 0);
    state.Set(odFocused, (itemState & ODS_FOCUS) != 0);
    state.Set(odDefault, (itemState & ODS_DEFAULT) != 0);
    state.Set(odComboBoxEdit, (itemState & ODS_COMBOBOXEDIT) != 0);
    return state;
}

TListControl::TListControl(TComponent* owner, const TListMessages& messages) : TWinControl(owner), FMessages(messages) {
    ControlStyle() = {TControlStyleFlag::csDoubleClicks};
    SetTabStop(true);
    SetColor(clWindow);
}

const TPropertyTable& TListControl::Properties() const {
    using T = TListControl;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TListControl", TWinControl::Properties())
        .Redeclare(L"Color").Default(clWindow)
        .Redeclare(L"ParentColor").Default(false)
        .Redeclare(L"TabStop").Default(true)
        .Add(L"ItemHeight", &T::ItemHeight, &T::SetItemHeight)
        .Add(L"Items", &T::Items, &T::SetItems)
        .Add(L"ItemIndex", &T::ItemIndex, &T::SetItemIndex).Default(-1)
        .Event(L"OnDrawItem", &T::OnDrawItem);
    // clang-format on
    return table;
}

void TListControl::SetItems(const TTexts& items) {
    FItems = items;
    if (!IsReading())
        FItemIndex = -1;
    SendItems();
}

void TListControl::AddItem(std::wstring_view text) {
    Perform(FMessages.Add, 0, ToLParam(FItems.emplace_back(text).c_str()));
}

void TListControl::SetItem(int index, std::wstring_view text) {
    FItemIndex = ItemIndex();
    FItems.at(static_cast<std::size_t>(index)) = text;
    SendItems();
}

void TListControl::SendItems() {
    if (!HandleAllocated())
        return;
    Perform(FMessages.Reset);
    for (const std::wstring& item : FItems)
        Perform(FMessages.Add, 0, ToLParam(item.c_str()));
    Perform(FMessages.SetSelection, FItemIndex);
}

int TListControl::ItemIndex() const {
    const int index =
        HandleAllocated() ? static_cast<int>(SendMessageW(WindowHandle(), FMessages.GetSelection, 0, 0)) : FItemIndex;
    return IsValidIndex(index) ? index : -1;
}

void TListControl::SetItemIndex(int index) {
    // A form may give the index before the items.
    FItemIndex = IsValidIndex(index) || IsReading() ? index : -1;
    Perform(FMessages.SetSelection, FItemIndex);
}

void TListControl::Loaded() {
    if (!IsValidIndex(FItemIndex))
        FItemIndex = -1;
    TWinControl::Loaded();
}

void TListControl::SetItemHeight(int height) {
    if (height > 0 && std::exchange(FItemHeight, height) != height && IsOwnerDrawn())
        SendItemHeight();
}

void TListControl::SendItemHeight() {
    Perform(FMessages.SetItemHeight, 0, FItemHeight);
    Invalidate();
}

void TListControl::CreateWnd() {
    TWinControl::CreateWnd();
    if (IsOwnerDrawn())
        SendItemHeight();
    SendItems();
}

void TListControl::DestroyWnd() {
    FItemIndex = ItemIndex();
    TWinControl::DestroyWnd();
}

void TListControl::WndProc(TMessage& message) {
    if (message.Msg != CN_DRAWITEM)
        return TWinControl::WndProc(message);
    DrawNativeItem(message.Data<DRAWITEMSTRUCT>());
    message.Result = TRUE;
}

void TListControl::DrawNativeItem(const DRAWITEMSTRUCT& item) {
    const TControlCanvas::TPainting painting(FCanvas, item.hDC);
    const TOwnerDrawState state = OwnerDrawStateOf(item.itemState);
    const auto index = static_cast<int>(item.itemID);
    const bool selected = IsValidIndex(index) && state.Contains(TOwnerDrawFlag::odSelected);
    FCanvas.Font().Assign(&Font());
    FCanvas.Brush().SetColor(selected ? clHighlight : Color());
    if (selected)
        FCanvas.Font().SetColor(clHighlightText);

    if (IsValidIndex(index))
        DrawItem(index, item.rcItem, state);
    else
        FCanvas.FillRect(item.rcItem);
}

void TListControl::DrawItem(int index, const TRect& area, TOwnerDrawState state) {
    if (OnDrawItem)
        return OnDrawItem(*this, index, area, state);
    FCanvas.FillRect(area);
    FCanvas.TextRect(area.Inflated(-2, 0), FItems.at(static_cast<std::size_t>(index)),
                     DrawTextBiDiFlags(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, BiDiMode()));
}

} // namespace vexo
