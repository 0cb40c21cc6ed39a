#pragma once

#include "imaging/drawing/design_rect.h"
#include "skin/binding/skinned_control.h"
#include "skin/controls/combo_box_list.h"
#include "skin/controls/combo_box_panel.h"
#include "ui/controls/combo_box.h"
#include "ui/graphics/picture.h"

#include <string>
#include <string_view>

namespace vexo {

// A skinned drop-down list. Windows' combo box stays for the items, the keys and the events, but is never seen: the
// user sees a face that lies on the same parent, over the lower part of it, and a list in a form of its own.
class TRdComboBox : public TSkinnedControl<TComboBox> {
public:
    explicit TRdComboBox(TComponent* owner);
    ~TRdComboBox() override;

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;
    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void AdjustSize() override;
    void SetHint(std::wstring_view hint) override;
    void SetItemIndex(int index) override;
    void SetItemHeight(int height) override;
    void Invalidate() override;
    void Repaint() override;
    void PaintWindow(HDC dc) override;
    // Only the Tab key gives it the focus.
    void SetFocus() override;
    void CancelMode(TControl* sender) override;

    void ShowDropDown(bool show);
    // Makes it the user's choice, with the events of one.
    void Choose(int index);

    TRdComboBoxPanel& Panel() { return FPanel; }
    TRdComboboxListForm& ListForm() { return FListForm; }
    TRdScrollBar& VScrollBar() { return FListForm.ScrollBar(); }
    TRdFormSkin& ListFormShadow() { return FListForm.Shadow(); }

    // The face at rest, under the mouse, focused, open and disabled. The first stands in for any that is missing.
    TPicture Background, BackgroundHot, BackgroundFocus, BackgroundClick, BackgroundDisable;
    // Its right margin is kept free of text.
    TDesignRect BackgroundOption;

    // The height of the face. With 0 it is ItemHeight, or that of a Background without margins; with -1, of any.
    int ComboboxHeight() const { return FComboboxHeight; }
    void SetComboboxHeight(int value);
    int PanelHeight() const;
    int TextOffX() const { return FTextOffX; }
    void SetTextOffX(int value);
    TColor FontDisableColor() const { return FFontDisableColor; }
    void SetFontDisableColor(TColor value);
    TColor FontHintColor() const { return FFontHintColor; }
    void SetFontHintColor(TColor value);
    // The line around the list.
    TColor BorderColor() const { return FListForm.Color(); }
    void SetBorderColor(TColor value) { FListForm.SetColor(value); }

    // The list's texts, clDefault for the font's colour, and its selected item.
    TColor ItemColor = clDefault;
    TColor ItemHotColor = clWhite;
    TColor ItemHotBgColor = kDefaultItemHotBgColor;

    // Just before the list appears.
    TNotifyEvent OnDropDownShow;

protected:
    void Loaded() override;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DefaultHandler(TMessage& message) override;
    void SetZOrder(bool topMost) override;
    void CanAutoSize(TSize& size) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void TextChanged() override { FPanel.Repaint(); }
    void FontChanged() override;
    void ShowHintChanged() override;
    void DoEnter() override;
    void DoExit() override;

    void DropDown() override;
    void AdjustDropDown() override { FListForm.Open(); }
    void CloseUp() override;
    void Select() override;
    void DoSetTextHint(const std::wstring& hint) override;
    void DrawItem(int index, const TRect& area, TOwnerDrawState state) override;

private:
    static constexpr TColor kDefaultItemHotBgColor = RgbColor(0x2B, 0x78, 0x00);
    static constexpr TColor kDefaultBorderColor = RgbColor(0x33, 0x33, 0x33);
    static constexpr int kDefaultTextOffX = 5;

    bool HideFromView(TMessage& message);
    void PlacePanel();
    void LooksChanged();

    int FComboboxHeight = 0;
    int FTextOffX = kDefaultTextOffX;
    TColor FFontDisableColor = clGrayText;
    TColor FFontHintColor = clGray;
    TRdComboBoxPanel FPanel{*this};
    TRdComboboxListForm FListForm{*this};
};

} // namespace vexo
