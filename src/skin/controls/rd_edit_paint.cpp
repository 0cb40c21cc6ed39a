#include "skin/controls/rd_edit.h"

#include "imaging/drawing/super_stretch.h"
#include "skin/binding/invalidation.h"
#include "skin/binding/parent_background.h"
#include "ui/graphics/device_context.h"

namespace vexo {

TPicture& TRdEdit::StatePicture() {
    TPicture& plain = FErrorMode && FImageError.Graphic() ? FImageError : FImageNormal;
    const auto orPlain = [&](TPicture& picture) -> TPicture& { return picture.Graphic() ? picture : plain; };
    if (!Enabled())
        return orPlain(FImageDisabled);
    if (IsActive())
        return orPlain(FImageSelected);
    if (FErrorMode)
        return plain;
    if (FMouseOver)
        return orPlain(FImageOver);
    return IsInEmptyState() ? orPlain(FImageEmpty) : plain;
}

// Where the client area begins in the window.
TPoint TRdEdit::TextOffset() const {
    TRect window;
    GetWindowRect(WindowHandle(), &window);
    return ClientOrigin() - window.TopLeft();
}

// The whole window, in client coordinates.
void TRdEdit::PaintBackground(HDC dc) {
    const TSavedDC saved(dc);
    const TRect window(-TextOffset(), BoundsRect().Size());
    const TPicture& picture = StatePicture();
    if (Color() != clNone)
        FillRect(dc, &window, Brush().Handle());
    else if (picture.Empty() || picture.Graphic()->SupportsPartialTransparency() || picture.Graphic()->Transparent())
        PaintParentBackground(*this, dc);
    DrawSuperStretch(dc, picture.Graphic(), window, FImageOption);
}

// So that the screen never shows the layers one by one.
void TRdEdit::PaintBackgroundAtOnce(HDC dc) {
    const TRect area = ClipBox(dc).value_or(TRect());
    if (GetObjectType(dc) == OBJ_MEMDC || area.IsEmpty())
        return PaintBackground(dc);
    const TMemoryDC buffer(dc, area.Size());
    MoveWindowOrg(buffer.Handle(), -area.left, -area.top);
    PaintBackground(buffer.Handle());
    BitBlt(dc, area.left, area.top, area.Width(), area.Height(), buffer.Handle(), area.left, area.top, SRCCOPY);
}

void TRdEdit::PaintTextHint(HDC dc) {
    if (TextHint().empty() || FErrorMode || !IsInEmptyState())
        return;
    const TSavedDC saved(dc);
    TCanvas canvas(dc);
    canvas.Font().Assign(&Font());
    canvas.Font().SetColor(FFontEmptyColor);
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.TextRect(ClientRect(), TextHint(), DT_SINGLELINE | DT_NOPREFIX | AlignmentFlag(Alignment()));
}

void TRdEdit::PaintFrame() {
    const HDC dc = GetWindowDC(WindowHandle());
    const TScopeExit release([&] { ReleaseDC(WindowHandle(), dc); });
    const TSavedDC saved(dc);
    const TPoint offset = TextOffset();
    MoveWindowOrg(dc, offset.x, offset.y);
    ExcludeClipRect(dc, 0, 0, ClientWidth(), ClientHeight());
    PaintBackgroundAtOnce(dc);
}

// Windows asks for the colours just before it draws text, which makes this the moment to lay the background.
void TRdEdit::PrepareForText(TMessage& message) {
    const HDC dc = message.DC();
    PaintBackgroundAtOnce(dc);
    PaintTextHint(dc);
    SetTextColor(dc, RgbOf(ColorToRGB(Font().Color())));
    SetBkColor(dc, RgbOf(ColorToRGB(Brush().Color())));
    SetBkMode(dc, TRANSPARENT);
    message.Result = ToLParam(GetStockObject(NULL_BRUSH));

    if (ControlState().Contains(TControlStateFlag::csPaintCopy))
        return;
    // Outside a paint Windows draws only the characters that changed, but the background has covered them all.
    if (FPainting)
        SkinInvalidateRect(WindowHandle(), nullptr, TSkinSpread::Siblings);
    else
        SkinInvalidateRect(WindowHandle(), nullptr, false);
}

void TRdEdit::Print(TMessage& message) {
    const HDC dc = message.DC();
    if (!dc)
        return;
    const TSavedDC saved(dc);
    const TPoint offset = TextOffset();
    MoveWindowOrg(dc, offset.x, offset.y);
    if ((message.LParam & PRF_NONCLIENT) != 0)
        PaintBackground(dc);
    ClipTo(dc, ClientRect());
    // With the flag, Windows would move the origin once more.
    message.LParam &= ~PRF_NONCLIENT;
    DefaultHandler(message);
}

} // namespace vexo
