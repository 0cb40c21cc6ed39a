#include "skin/controls/rd_layer_form.h"

#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/fills.h"
#include "imaging/png/scratch_images.h"
#include "skin/binding/parent_background.h"
#include "skin/window/layered_window.h"
#include "ui/property.h"

namespace vexo {

TRdLayerForm::TRdLayerForm(TComponent* owner) : TSkinnedWindow(owner) {
    SetBorderStyle(TBorderStyle::bsNone);
    SetColor(clNone);
}

const TPropertyTable& TRdLayerForm::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TRdLayerForm>(L"TRdLayerForm", TSkinnedWindow::Properties())
        .Add(L"AlphaBlend", [](const TRdLayerForm&) { return AlphaBlend(); }, [](TRdLayerForm&, bool) {}).NotStored();
    // clang-format on
    return table;
}

void TRdLayerForm::WndProc(TMessage& message) {
    if (message.Msg == WM_NCCALCSIZE || message.Msg == WM_NCPAINT) {
        message.Result = 0;
    } else if (message.Msg == WM_ERASEBKGND) {
        if (ToLParam(message.DC()) == message.LParam)
            RasterOperation(message.DC(), ClientRect(), BLACKNESS);
        message.Result = TRUE;
    } else if (message.Msg == WM_PAINT && !message.DC() && !IsDesigning()) {
        ValidateRect(WindowHandle(), nullptr);
        UpdateLayer();
    } else {
        TSkinnedWindow::WndProc(message);
    }
}

void TRdLayerForm::PaintWindow(HDC dc) {
    {
        TCanvas canvas(dc);
        FillGradientRect(canvas, ClientRect(), Color(), Color());
    }
    TForm::PaintWindow(dc);
}

void TRdLayerForm::UpdateLayer() {
    const TRect area(BoundsRect().Size());
    if (!HandleAllocated() || IsDesigning() || area.IsEmpty())
        return;
    FLayerSize = area.Size();
    const TPngImagePtr image = NewScratchImage(FLayerSize, TAlphaMode::Premultiplied);
    const HDC dc = image->Canvas().Handle();
    RasterOperation(dc, area, BLACKNESS);
    PaintWindowedControlTo(*this, dc);
    PresentLayer(WindowHandle(), dc, FLayerSize, AlphaBlendValue());
}

void TRdLayerForm::CreateParams(TCreateParams& params) {
    TForm::CreateParams(params);
    params.Style = (params.Style & ~WS_CAPTION) | WS_POPUP;
    params.ExStyle &= ~(WS_EX_OVERLAPPEDWINDOW | WS_EX_LAYERED);
}

void TRdLayerForm::CreateWindowHandle(const TCreateParams& params) {
    FLayerSize = {};
    TForm::CreateWindowHandle(params);
    if (!IsDesigning())
        EnsureLayeredStyle();
}

void TRdLayerForm::EnsureLayeredStyle() {
    SetWindowLongW(WindowHandle(), GWL_EXSTYLE, GetWindowLongW(WindowHandle(), GWL_EXSTYLE) | WS_EX_LAYERED);
}

void TRdLayerForm::UpdateLayeredAttributes() {
    if (FLayerSize == TSize())
        return;
    UpdateLayer();
    OnAlphaApplied(AlphaBlendValue());
}

void TRdLayerForm::DoShow() {
    TForm::DoShow();
    UpdateLayerIfResized();
}

void TRdLayerForm::Resize() {
    TForm::Resize();
    UpdateLayerIfResized();
}

void TRdLayerForm::UpdateLayerIfResized() {
    if (Showing() && BoundsRect().Size() != FLayerSize)
        UpdateLayer();
}

} // namespace vexo
