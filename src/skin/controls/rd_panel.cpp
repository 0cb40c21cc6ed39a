#include "skin/controls/rd_panel.h"

#include "imaging/drawing/fills.h"
#include "imaging/drawing/named_colors.h"
#include "ui/property.h"

namespace vexo {

TRdPanel::TRdPanel(TComponent* owner) : TSkinnedWindow(owner) {
    SetBevelOuter(TBevelCut::bvNone);
    TRdPanel::SetParentBackground(false);
}

const TPropertyTable& TRdPanel::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TRdPanel>(L"TRdPanel", TSkinnedWindow::Properties())
        .Redeclare(L"BevelOuter").Default(TBevelCut::bvNone)
        .Add(L"ColorTo", &TRdPanel::ColorTo, &TRdPanel::SetColorTo).Default(clDefault)
        .Add(L"ColorToVert", &TRdPanel::ColorToVert, &TRdPanel::SetColorToVert)
        .Add(L"HitTest", &TRdPanel::HitTest, &TRdPanel::SetHitTest).Default(true)
        .Event(L"OnPaint", &TRdPanel::OnPaint);
    // clang-format on
    return table;
}

void TRdPanel::WndProc(TMessage& message) {
    if (message.Msg == WM_ERASEBKGND)
        message.Result = TRUE;
    else if (message.Msg == WM_NCHITTEST && !FHitTest && !IsDesigning())
        message.Result = HTTRANSPARENT;
    else
        TSkinnedWindow::WndProc(message);
}

void TRdPanel::SetParentBackground(bool /*fromParent*/) {
    TPanel::SetParentBackground(false);
    ControlStyle().Include(TControlStyleFlag::csOpaque);
}

void TRdPanel::Paint() {
    const bool twoColors = FColorTo != Color() && FColorTo != clDefault && Color() != clDefault;
    if (twoColors || IsTranslucent())
        PaintGradient();
    else
        TPanel::Paint();

    Canvas().Font().Assign(&Font());
    Canvas().Brush().SetColor(Color());
    OnPaint(*this);
}

bool TRdPanel::IsTranslucent() const {
    return TSkinnedWindow::IsTranslucent() || ColorOpacity(FColorTo) < kOpaque;
}

void TRdPanel::PaintGradient() {
    FillGradientRect(Canvas(), ClientRect(), Color(), FColorTo,
                     FColorToVert ? TGradientDirection::TopToBottom : TGradientDirection::LeftToRight);
    if (IsDesigning() && ColorOpacity(Color()) < kOpaque)
        DrawDesignFrame(Canvas(), ClientRect());

    // With this style the plain panel adds its bevel and caption but no fill.
    const TScopedMember unfilled(ControlStyle(), TControlStyleFlag::csParentBackground);
    TPanel::Paint();
}

} // namespace vexo
