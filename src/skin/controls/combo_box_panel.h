#pragma once

#include "ui/graphic_control.h"
#include "ui/graphics/picture.h"

#include <string>
#include <string_view>

namespace vexo {

class TRdComboBox;

// The face of a TRdComboBox, which owns it: what is seen and clicked while the list is closed.
class TRdComboBoxPanel final : public TGraphicControl {
public:
    explicit TRdComboBoxPanel(TRdComboBox& combo);

    void WndProc(TMessage& message) override;
    void MouseEnter() override;
    void MouseLeave() override;
    bool AcceptsMouseAt(TPoint /*point*/) override { return !IsDesigning(); }
    // Without a hint of its own it shows a text that it had to cut short.
    bool HintShow(THintInfo& info) override;

    void SetFocused(bool focused) { Restyle(FFocused, focused); }
    void PaintTo(TCanvas& canvas, const TRect& area);
    // In the combo box's font.
    int TextWidth(std::wstring_view text);
    // The width at which the face shows all of this text.
    int WidthFor(std::wstring_view text);

protected:
    void Paint() override { PaintTo(Canvas(), ClientRect()); }
    void MouseDown(TMouseButton button, TShiftState shift, TPoint point) override;

private:
    const TPicture& CurrentPicture();
    std::wstring ShownText() const;

    TRdComboBox& FCombo;
    bool FFocused = false;
    bool FMouseOver = false;
};

// How a combo box draws every text.
inline constexpr UINT kComboTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

} // namespace vexo
