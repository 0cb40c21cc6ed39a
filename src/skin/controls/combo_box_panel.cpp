#include "skin/controls/combo_box_panel.h"

#include "imaging/drawing/super_stretch.h"
#include "skin/controls/rd_combo_box.h"
#include "skin/controls/rd_graphic_control.h"

#include <memory>

namespace vexo {
namespace {

constexpr int kTextMargin = 4;

} // namespace

TRdComboBoxPanel::TRdComboBoxPanel(TRdComboBox& combo) : TGraphicControl(&combo), FCombo(combo) {
    ReplaceCanvas(std::make_unique<TRdControlCanvas>(*this));
    SetSubComponent(true);
    SetParentShowHint(false);
}

void TRdComboBoxPanel::WndProc(TMessage& message) {
    if (IsKeyMessage(message.Msg) || message.Msg == WM_MOUSEWHEEL)
        FCombo.ListForm().ListBox().WindowProc(message);
    else
        TGraphicControl::WndProc(message);
}

void TRdComboBoxPanel::MouseDown(TMouseButton button, TShiftState shift, TPoint point) {
    TGraphicControl::MouseDown(button, shift, point);
    FCombo.ShowDropDown(button == TMouseButton::mbLeft && !FCombo.DroppedDown());
}

void TRdComboBoxPanel::MouseEnter() {
    FMouseOver = true;
    Invalidate();
    TGraphicControl::MouseEnter();
    FCombo.MouseEnter();
}

void TRdComboBoxPanel::MouseLeave() {
    FMouseOver = false;
    Invalidate();
    TGraphicControl::MouseLeave();
    FCombo.MouseLeave();
}

bool TRdComboBoxPanel::HintShow(THintInfo& info) {
    if (!Hint().empty())
        return true;
    info.HintStr = ShownText();
    return WidthFor(info.HintStr) > Width();
}

int TRdComboBoxPanel::TextWidth(std::wstring_view text) {
    Canvas().Font().Assign(&FCombo.Font());
    return Canvas().TextWidth(text);
}

int TRdComboBoxPanel::WidthFor(std::wstring_view text) {
    return TextWidth(text) + FCombo.TextOffX() + FCombo.BackgroundOption.Right() + 2 * kTextMargin;
}

std::wstring TRdComboBoxPanel::ShownText() const {
    return FCombo.ItemIndex() < 0 ? FCombo.TextHint() : FCombo.Text();
}

const TPicture& TRdComboBoxPanel::CurrentPicture() {
    if (!FCombo.Enabled())
        return FCombo.BackgroundDisable.Empty() ? FCombo.Background : FCombo.BackgroundDisable;
    if (FCombo.DroppedDown() && !FCombo.BackgroundClick.Empty())
        return FCombo.BackgroundClick;
    if (FFocused && !FCombo.BackgroundFocus.Empty())
        return FCombo.BackgroundFocus;
    return FMouseOver && !FCombo.BackgroundHot.Empty() ? FCombo.BackgroundHot : FCombo.Background;
}

void TRdComboBoxPanel::PaintTo(TCanvas& canvas, const TRect& area) {
    DrawSuperStretch(canvas, CurrentPicture().Graphic(), area, FCombo.BackgroundOption);

    canvas.Font().Assign(&FCombo.Font());
    if (FCombo.ItemIndex() < 0)
        canvas.Font().SetColor(FCombo.FontHintColor());
    else if (!FCombo.Enabled())
        canvas.Font().SetColor(FCombo.FontDisableColor());
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    TRect textArea = area.Inflated(-kTextMargin, 0);
    textArea.left += FCombo.TextOffX();
    textArea.right -= FCombo.BackgroundOption.Right();
    canvas.TextRect(textArea, ShownText(), kComboTextFormat);
}

} // namespace vexo
