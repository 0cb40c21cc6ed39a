#include "ui/controls/list_box.h"

#include "ui/property.h"

#include <commctrl.h>

#include <utility>

namespace vexo {

TListBox::TListBox(TComponent* owner)
    : TListControl(owner, {LB_ADDSTRING, LB_RESETCONTENT, LB_GETCURSEL, LB_SETCURSEL, LB_SETITEMHEIGHT}) {
    StoreBounds({0, 0, 121, 97});
}

const TPropertyTable& TListBox::Properties() const {
    using T = TListBox;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TListBox", TListControl::Properties())
        .Add(L"BorderStyle", &T::BorderStyle, &T::SetBorderStyle).Default(TBorderStyle::bsSingle)
        .Add(L"Style", &T::Style, &T::SetStyle);
    // clang-format on
    return table;
}

void TListBox::CreateParams(TCreateParams& params) {
    TListControl::CreateParams(params);
    params.NativeClass = WC_LISTBOXW;
    params.Style |=
        WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | (IsOwnerDrawn() ? LBS_OWNERDRAWFIXED : 0);
    if (FBorderStyle != TBorderStyle::bsNone)
        params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListBox::WndProc(TMessage& message) {
    if (message.Msg != CN_COMMAND)
        TListControl::WndProc(message);
    else if (HIWORD(message.WParam) == LBN_SELCHANGE)
        Click();
    else if (HIWORD(message.WParam) == LBN_DBLCLK)
        DblClick();
}

void TListBox::SetStyle(TListBoxStyle style) {
    if (std::exchange(FStyle, style) != style)
        RecreateWnd();
}

void TListBox::SetBorderStyle(TBorderStyle style) {
    if (std::exchange(FBorderStyle, style) != style)
        RecreateWnd();
}

int TListBox::TopIndex() {
    return static_cast<int>(SendMessageW(Handle(), LB_GETTOPINDEX, 0, 0));
}

void TListBox::SetTopIndex(int index) {
    SendMessageW(Handle(), LB_SETTOPINDEX, index, 0);
}

TRect TListBox::ItemRect(int index) {
    TRect area;
    SendMessageW(Handle(), LB_GETITEMRECT, index, ToLParam(&area));
    return area;
}

int TListBox::ItemAtPos(TPoint point) {
    if (!ClientRect().Contains(point))
        return -1;
    const int nearest = LOWORD(SendMessageW(Handle(), LB_ITEMFROMPOINT, 0, PointToLParam(point)));
    return IsValidIndex(nearest) && ItemRect(nearest).Contains(point) ? nearest : -1;
}

} // namespace vexo
