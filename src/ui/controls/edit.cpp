#include "ui/controls/edit.h"

#include "ui/graphics/canvas.h"
#include "ui/graphics/device_context.h"
#include "ui/property.h"

#include <commctrl.h>

#include <array>

namespace vexo {
namespace {

// The sunken edge and a little air, above and below together.
constexpr int kFrameHeight = 8;

} // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    using enum TControlStyleFlag;
    ControlStyle() = {csClickEvents, csDoubleClicks, csFixedHeight};
    StoreBounds({0, 0, 121, 21});
    SetTabStop(true);
    SetColor(clWindow);
    TControl::SetAutoSize(true);
}

const TPropertyTable& TEdit::Properties() const {
    using T = TEdit;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TEdit", TWinControl::Properties())
        .Redeclare(L"Color").Default(clWindow)
        .Redeclare(L"ParentColor").Default(false)
        .Redeclare(L"TabStop").Default(true)
        .Add(L"Alignment", &T::Alignment, &T::SetAlignment)
        .Add(L"AutoSize", &T::AutoSize, &T::SetAutoSize).Default(true)
        .Add(L"BorderStyle", &T::BorderStyle, &T::SetBorderStyle).Default(TBorderStyle::bsSingle)
        .Add(L"CharCase", &T::CharCase, &T::SetCharCase)
        .Add(L"HideSelection", &T::HideSelection, &T::SetHideSelection).Default(true)
        .Add(L"MaxLength", &T::MaxLength, &T::SetMaxLength)
        .Add(L"PasswordChar", &T::PasswordChar, &T::SetPasswordChar)
        .Add(L"ReadOnly", &T::ReadOnly, &T::SetReadOnly)
        .Add(L"Text", &T::Text, &T::SetText)
        .Add(L"TextHint", &T::TextHint, &T::SetTextHint)
        .Event(L"OnChange", &T::OnChange);
    // clang-format on
    return table;
}

void TEdit::CreateParams(TCreateParams& params) {
    static constexpr std::array<DWORD, 3> kAlignments{ES_LEFT, ES_RIGHT, ES_CENTER};
    static constexpr std::array<DWORD, 3> kCases{0, ES_UPPERCASE, ES_LOWERCASE};
    TWinControl::CreateParams(params);
    params.NativeClass = WC_EDITW;
    params.Style |= ES_AUTOHSCROLL | kAlignments.at(static_cast<std::size_t>(FAlignment)) |
                    kCases.at(static_cast<std::size_t>(FCharCase)) | (FHideSelection ? 0 : ES_NOHIDESEL) |
                    (FPasswordChar != 0 ? ES_PASSWORD : 0) | (FReadOnly ? ES_READONLY : 0);
    if (FBorderStyle != TBorderStyle::bsNone)
        params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::CreateWnd() {
    const TScopedValue creating(FCreating, true);
    TWinControl::CreateWnd();
    Perform(EM_LIMITTEXT, FMaxLength);
    if (FPasswordChar != 0)
        Perform(EM_SETPASSWORDCHAR, FPasswordChar);
    DoSetTextHint(FTextHint);
}

void TEdit::WndProc(TMessage& message) {
    if (message.Msg != CN_COMMAND)
        return TWinControl::WndProc(message);
    if (HIWORD(message.WParam) == EN_CHANGE && !FCreating && !IsLoading())
        Change();
}

void TEdit::SetBorderStyle(TBorderStyle style) {
    SetStyle(FBorderStyle, style);
    AdjustSize();
}

void TEdit::SetReadOnly(bool readOnly) {
    FReadOnly = readOnly;
    Perform(EM_SETREADONLY, readOnly);
}

void TEdit::SetMaxLength(int length) {
    FMaxLength = length;
    Perform(EM_LIMITTEXT, length);
}

void TEdit::SetTextHint(std::wstring_view hint) {
    if (FTextHint == hint)
        return;
    FTextHint = hint;
    DoSetTextHint(FTextHint);
}

void TEdit::DoSetTextHint(const std::wstring& hint) {
    Perform(EM_SETCUEBANNER, FALSE, ToLParam(hint.c_str()));
}

void TEdit::SetSelection(int start, int length) {
    SendMessageW(Handle(), EM_SETSEL, start, start + length);
}

void TEdit::SelectAll() {
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void TEdit::CanAutoSize(TSize& size) {
    if (FBorderStyle == TBorderStyle::bsNone)
        return;
    const TMemoryDC dc;
    TCanvas canvas(dc.Handle());
    canvas.Font().Assign(&Font());
    size.cy = canvas.TextHeight(L"0") + kFrameHeight;
}

void TEdit::DoEnter() {
    // A press of the mouse goes on to put the caret where it points.
    if (HandleAllocated() && GetKeyState(VK_LBUTTON) >= 0)
        SelectAll();
    TWinControl::DoEnter();
}

// With a window, EN_CHANGE reports it.
void TEdit::TextChanged() {
    if (!HandleAllocated() && !IsLoading())
        Change();
}

void TEdit::FontChanged() {
    TWinControl::FontChanged();
    if (ControlStyle().Contains(TControlStyleFlag::csFixedHeight))
        AdjustSize();
}

} // namespace vexo
