#include "skin/controls/rd_edit.h"

#include "skin/binding/invalidation.h"
#include "ui/form.h"
#include "ui/property.h"

#include <algorithm>
#include <utility>

namespace vexo {

TRdEdit::TRdEdit(TComponent* owner) : TSkinnedControl(owner) {
    ControlStyle().Exclude(TControlStyleFlag::csFixedHeight);
    ControlStyle().Include(TControlStyleFlag::csOpaque);
    SetBorderStyle(TBorderStyle::bsNone);
    TControl::SetAutoSize(false);

    FFontNormal.Assign(&Font());
    FFontError.AttachParentFont(&FFontNormal, true);
    FFontError.SetColor(clRed);
    FFontDisabled.AttachParentFont(&FFontNormal, true);
    FFontDisabled.SetColor(clGray);
    FFontError.OnChange = FFontDisabled.OnChange = [this](auto&...) { UpdateFont(); };
    FFontNormal.OnChange = [this](auto&...) {
        FFontError.InheritParentValues();
        FFontDisabled.InheritParentValues();
        UpdateFont();
    };

    for (TPicture* picture : {&FImageNormal, &FImageOver, &FImageSelected, &FImageDisabled, &FImageError, &FImageEmpty})
        picture->OnChange = [this](TPersistent&) { Invalidate(); };
    FImageOption.OnChange = [this] {
        FImageOption.AnswerMarginsRequest(FImageNormal.Size());
        Invalidate();
    };
}

const TPropertyTable& TRdEdit::Properties() const {
    using T = TRdEdit;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdEdit", TSkinnedControl::Properties())
        .Redeclare(L"AutoSize").Default(false)
        .Redeclare(L"BorderStyle").Default(TBorderStyle::bsNone)
        .Add(L"ErrorMode", &T::ErrorMode, &T::SetErrorMode)
        .Object(L"FontNormal", &T::FontNormal)
        .Object(L"FontError", &T::FontError)
        .Object(L"FontDisabled", &T::FontDisabled)
        .Add(L"FontEmptyColor", &T::FontEmptyColor, &T::SetFontEmptyColor).Default(clGray)
        .Object(L"ImageOption", &T::ImageOption)
        .Object(L"ImageNormal", &T::ImageNormal)
        .Object(L"ImageOver", &T::ImageOver)
        .Object(L"ImageSelected", &T::ImageSelected)
        .Object(L"ImageDisabled", &T::ImageDisabled)
        .Object(L"ImageError", &T::ImageError)
        .Object(L"ImageEmpty", &T::ImageEmpty)
        .Add(L"TextLeftMargin", &T::TextLeftMargin, &T::SetTextLeftMargin)
        .Add(L"TextRightMargin", &T::TextRightMargin, &T::SetTextRightMargin);
    // clang-format on
    return table;
}

void TRdEdit::Loaded() {
    TSkinnedControl::Loaded();
    UpdateFont();
    RecalculateFrame();
}

// Windows would draw the text of a disabled window in a gray of its own, so the window always stays enabled.
void TRdEdit::CreateParams(TCreateParams& params) {
    TEdit::CreateParams(params);
    params.Style &= ~WS_DISABLED;
}

void TRdEdit::EnabledChanged() {
    UpdateFont();
    if (!Enabled())
        Defocus();
}

void TRdEdit::WndProc(TMessage& message) {
    if (IsReflectedColorMessage(message.Msg))
        return PrepareForText(message);

    switch (message.Msg) {
    case WM_SETFOCUS: return Enabled() ? TEdit::WndProc(message) : Defocus();
    case WM_NCCALCSIZE: return CalcTextArea(message);
    case WM_NCPAINT: return PaintFrame();
    case WM_PRINT: return Print(message);
    case WM_ERASEBKGND: message.Result = TRUE; return;
    case WM_PAINT:
    case WM_PRINTCLIENT: {
        const TScopedValue painting(FPainting, true);
        return TEdit::WndProc(message);
    }
    case WM_SETFONT:
        // Windows would add margins of its own to ours, as wide as the font's overhang.
        TEdit::WndProc(message);
        Perform(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
        return;
    case WM_NCHITTEST:
        TEdit::WndProc(message);
        if (!Enabled())
            message.Result = HTTRANSPARENT;
        else if (message.Result == HTNOWHERE)
            message.Result = HTCLIENT;
        return;
    default: return TEdit::WndProc(message);
    }
}

void TRdEdit::CalcTextArea(TMessage& message) {
    RECT& area = message.Data<RECT>();
    const int spare = area.bottom - area.top - Font().FontHeight();
    TEdit::WndProc(message);
    area.left += FTextLeftMargin;
    area.right = std::max(area.right - FTextRightMargin, area.left);
    area.top += std::max(spare / 2 - BorderWidth(), 0);
}

void TRdEdit::RecalculateFrame() {
    if (IsLoading() || !HandleAllocated())
        return;
    SetWindowPos(WindowHandle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
    Invalidate();
}

void TRdEdit::SetBounds(int left, int top, int width, int height) {
    TEdit::SetBounds(left, top, width, height);
    Update();
}

void TRdEdit::Invalidate() {
    if (IsLoading() || !HandleAllocated())
        return;
    TEdit::Invalidate();
    Update();
    SkinInvalidateRect(WindowHandle(), nullptr, TSkinSpread::AllAtOnce);
}

void TRdEdit::Update() {
    if (!IsLoading() && HandleAllocated())
        RedrawWindow(WindowHandle(), nullptr, nullptr,
                     RDW_FRAME | RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_UPDATENOW);
}

void TRdEdit::SetErrorMode(bool value) {
    if (std::exchange(FErrorMode, value) != value)
        UpdateFont();
}

void TRdEdit::SetFontEmptyColor(TColor value) {
    if (std::exchange(FFontEmptyColor, value) != value && IsInEmptyState())
        Invalidate();
}

void TRdEdit::SetMargin(int& margin, int value) {
    if (std::exchange(margin, value) != value)
        RecalculateFrame();
}

void TRdEdit::UpdateFont() {
    if (IsLoading() || FFontGuard)
        return;
    const TScopedValue guard(FFontGuard, true);
    const TRdFont& enabledFont = FErrorMode ? FFontError : FFontNormal;
    SetFont(Enabled() ? enabledFont : FFontDisabled);
    Invalidate();
}

void TRdEdit::FontChanged() {
    const TScopedValue guard(FFontGuard, true);
    TEdit::FontChanged();
    RecalculateFrame();
}

void TRdEdit::Change() {
    if (IsDesigning() || FFontGuard)
        return;
    TEdit::Change();
    // The empty state may have come or gone.
    if (!IsActive())
        Invalidate();
}

// Unlike Focused, this stays true while another program is in front.
bool TRdEdit::IsActive() {
    const TForm* form = ParentForm();
    return form && form->ActiveControl() == this;
}

void TRdEdit::Defocus() {
    TForm* form = ParentForm();
    if (!form)
        return;
    form->DefocusControl(*this);
    // The form knows nothing of a focus that came while the edit was disabled.
    if (Focused())
        ::SetFocus(form->WindowHandle());
}

void TRdEdit::DoEnter() {
    TEdit::DoEnter();
    Invalidate();
}

void TRdEdit::DoExit() {
    TEdit::DoExit();
    Invalidate();
}

void TRdEdit::MouseEnter() {
    TEdit::MouseEnter();
    SetMouseOver(true);
}

void TRdEdit::MouseLeave() {
    TEdit::MouseLeave();
    SetMouseOver(false);
}

void TRdEdit::SetMouseOver(bool over) {
    const TPicture* before = &StatePicture();
    FMouseOver = over;
    if (&StatePicture() != before)
        Invalidate();
}

} // namespace vexo
