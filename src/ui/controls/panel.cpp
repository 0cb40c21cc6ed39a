#include "ui/controls/panel.h"

#include "ui/property.h"

#include <utility>

namespace vexo {

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    ControlStyle().Include(TControlStyleFlag::csAcceptsControls);
    ControlStyle().Include(TControlStyleFlag::csOpaque);
    StoreBounds({0, 0, 185, 41});
    SetColor(clBtnFace);
}

const TPropertyTable& TPanel::Properties() const {
    using T = TPanel;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TPanel", TCustomControl::Properties())
        .Redeclare(L"Color").Default(clBtnFace)
        .Redeclare(L"ParentColor").Default(false)
        .Add(L"BevelOuter", &T::BevelOuter, &T::SetBevelOuter).Default(TBevelCut::bvRaised)
        .Add(L"Caption", &T::Caption, &T::SetCaption)
        .Add(L"FullRepaint", &T::FullRepaint, &T::SetFullRepaint).Default(true);
    // clang-format on
    return table;
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    if (std::exchange(FBevelOuter, bevel) == bevel)
        return;
    Realign();
    Invalidate();
}

void TPanel::SetParentBackground(bool fromParent) {
    ControlStyle().Set(TControlStyleFlag::csOpaque, !fromParent);
    TCustomControl::SetParentBackground(fromParent);
}

void TPanel::Resize() {
    if (FFullRepaint)
        Invalidate();
    TCustomControl::Resize();
}

void TPanel::AdjustClientRect(TRect& area) const {
    TCustomControl::AdjustClientRect(area);
    if (FBevelOuter != TBevelCut::bvNone)
        area = area.Inflated(-1, -1);
}

void TPanel::Paint() {
    TCanvas& canvas = Canvas();
    TRect area = ClientRect();
    if (!ParentBackground()) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(area);
    }
    if (FBevelOuter != TBevelCut::bvNone)
        DrawEdge(canvas.Handle(), &area, FBevelOuter == TBevelCut::bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER,
                 BF_RECT);
    if (Text().empty())
        return;
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Font().Assign(&Font());
    canvas.TextRect(area, Text(),
                    DrawTextBiDiFlags(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS, BiDiMode()));
}

} // namespace vexo
