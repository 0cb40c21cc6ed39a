#pragma once

#include "imaging/drawing/design_rect.h"
#include "imaging/png/png_image.h"
#include "imaging/rd_timer.h"
#include "skin/controls/button_layout.h"
#include "skin/controls/rd_graphic_control.h"
#include "ui/graphics/picture.h"

#include <optional>
#include <string>

namespace vexo {

enum class TDrawState { Normal, Down, Disabled, Selected };
enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
// How the normal picture fades into the hover picture: the old one fades out, or the new one fades in as well.
enum class TAniEffect { ibeNone, ibeSingle, ibeDouble };

constexpr std::wstring_view EnumNames(TCheckBoxState /*state*/) {
    return L"cbUnchecked cbChecked cbGrayed";
}

constexpr std::wstring_view EnumNames(TAniEffect /*effect*/) {
    return L"ibeNone ibeSingle ibeDouble";
}

// A button made of pictures, one for each state, with a caption and perhaps an icon and a check box. It belongs to the
// main thread. TButtonLayout explains the properties that place things.
class TRdImageButton : public TRdGraphicControl {
public:
    explicit TRdImageButton(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void SetName(std::wstring_view name) override;
    void Invalidate() override;
    void AdjustSize() override;
    void WndProc(TMessage& message) override;
    bool AcceptsMouseAt(TPoint point) override;
    void Click() override;
    void MouseEnter() override;
    void MouseLeave() override;
    bool HintShow(THintInfo& info) override;

    // Only this selects the button; the mouse never does.
    TDrawState DrawState() const { return FDrawState; }
    void SetDrawState(TDrawState state);

    // The pictures, all stretched by ImageOption. Where ImageRange is black or transparent the mouse misses the button.
    TPicture& ImageNormal() { return FImages.Normal; }
    TPicture& ImageDown() { return FImages.Down; }
    TPicture& ImageOver() { return FImages.Hover; }
    TPicture& ImageDisabled() { return FImages.Disabled; }
    TPicture& ImageSelected() { return FImages.Selected; }
    TPicture& ExpandImage() { return FExpandImage; }
    TPicture& ImageRange() { return FImageRange; }
    TDesignRect& ImageOption() { return FImageOption; }
    void SetImageOption(const TDesignRect& option) { FImageOption.Assign(&option); }
    // Shows ExpandImage and the Up icons instead of ImageNormal and the Dn icons.
    bool Expand() const { return FExpand; }
    void SetExpand(bool value) { Arrange(FExpand, value); }
    TAniEffect HoverEffect() const { return FHoverEffect; }
    void SetHoverEffect(TAniEffect effect) { FHoverEffect = effect; }

    // The caption. AutoSize follows ImageNormal, unless AutoSizeByText is on.
    std::wstring Caption() const { return Text(); }
    void SetCaption(std::wstring_view caption) { SetText(caption); }
    bool AutoSizeByText() const { return FAutoSizeByText; }
    void SetAutoSizeByText(bool value) { Arrange(FAutoSizeByText, value); }
    TAlignment ButtonCaptionAlignment() const { return FLayout.CaptionAlignment; }
    void SetButtonCaptionAlignment(TAlignment value) { Arrange(FLayout.CaptionAlignment, value); }
    TVerticalAlignment TextAlignY() const { return FLayout.TextAlignY; }
    void SetTextAlignY(TVerticalAlignment value) { Arrange(FLayout.TextAlignY, value); }
    int TextOffset() const { return FLayout.TextOffset; }
    void SetTextOffset(int value) { Arrange(FLayout.TextOffset, value); }
    int TextTopOffset() const { return FLayout.TextTopOffset; }
    void SetTextTopOffset(int value) { Arrange(FLayout.TextTopOffset, value); }
    int TextLeftMargin() const { return FLayout.TextLeftMargin; }
    void SetTextLeftMargin(int value) { Arrange(FLayout.TextLeftMargin, value); }
    int TextTopMargin() const { return FLayout.TextTopMargin; }
    void SetTextTopMargin(int value) { Arrange(FLayout.TextTopMargin, value); }
    int TextRightMargin() const { return FLayout.TextRightMargin; }
    void SetTextRightMargin(int value) { Arrange(FLayout.TextRightMargin, value); }
    int TextBottomMargin() const { return FLayout.TextBottomMargin; }
    void SetTextBottomMargin(int value) { Arrange(FLayout.TextBottomMargin, value); }
    bool WordWrap() const { return FLayout.WordWrap; }
    void SetWordWrap(bool value) { Arrange(FLayout.WordWrap, value); }
    TAlignment TextWarpAlign() const { return FLayout.TextWarpAlign; }
    void SetTextWarpAlign(TAlignment value) { Arrange(FLayout.TextWarpAlign, value); }
    int TextMaxLine() const { return FLayout.TextMaxLine; }
    void SetTextMaxLine(int value) { Arrange(FLayout.TextMaxLine, value); }
    bool EllipsisByHeight() const { return FLayout.EllipsisByHeight; }
    void SetEllipsisByHeight(bool value) { Arrange(FLayout.EllipsisByHeight, value); }
    bool ShowAccelChar() const { return FLayout.ShowAccelChar; }
    void SetShowAccelChar(bool value) { Arrange(FLayout.ShowAccelChar, value); }
    bool FoundTextEllipsis() const { return PlacedCaption().Cut; }
    bool FoundTextWordBreak() const { return PlacedCaption().Wrapped; }
    int FoundTextDrawLine() const { return PlacedCaption().LineCount; }
    TRect CaptionRect() const { return PlacedCaption().Rect; }
    // Shows a hint only while the caption is cut: the Hint or, without one, the whole caption.
    bool AutoShowHint() const { return FAutoShowHint; }
    void SetAutoShowHint(bool value);

    // The caption's colours; clDefault leaves it the font's.
    TColor FontHoverColor() const { return FFontHoverColor; }
    void SetFontHoverColor(TColor color) { Restyle(FFontHoverColor, color); }
    TColor FontDownColor() const { return FFontDownColor; }
    void SetFontDownColor(TColor color) { Restyle(FFontDownColor, color); }
    TColor FontSelectedColor() const { return FFontSelectedColor; }
    void SetFontSelectedColor(TColor color) { Restyle(FFontSelectedColor, color); }
    TColor FontCheckedColor() const { return FFontCheckedColor; }
    void SetFontCheckedColor(TColor color) { Restyle(FFontCheckedColor, color); }
    TColor FontDisabledColor() const { return FFontDisabledColor; }
    void SetFontDisabledColor(TColor color) { Restyle(FFontDisabledColor, color); }

    // The icon. With IconFullClick it follows the state of the whole button; without, it is a small button of its own.
    TPicture& UpNormalIcon() { return FUpIcons.Normal; }
    TPicture& UpDownIcon() { return FUpIcons.Down; }
    TPicture& UpHoverIcon() { return FUpIcons.Hover; }
    TPicture& UpDisableIcon() { return FUpIcons.Disabled; }
    TPicture& UpSelectedIcon() { return FUpIcons.Selected; }
    TPicture& DnNormalIcon() { return FDnIcons.Normal; }
    TPicture& DnDownIcon() { return FDnIcons.Down; }
    TPicture& DnHoverIcon() { return FDnIcons.Hover; }
    TPicture& DnDisableIcon() { return FDnIcons.Disabled; }
    TPicture& DnSelectedIcon() { return FDnIcons.Selected; }
    bool IconVisible() const { return FLayout.IconVisible; }
    void SetIconVisible(bool value) { Arrange(FLayout.IconVisible, value); }
    TAlignment IconAlign() const { return FLayout.IconAlign; }
    void SetIconAlign(TAlignment value) { Arrange(FLayout.IconAlign, value); }
    TVerticalAlignment IconAlignY() const { return FLayout.IconAlignY; }
    void SetIconAlignY(TVerticalAlignment value) { Arrange(FLayout.IconAlignY, value); }
    int IconOffset() const { return FLayout.IconOffset; }
    void SetIconOffset(int value) { Arrange(FLayout.IconOffset, value); }
    int IconOffsetY() const { return FLayout.IconOffsetY; }
    void SetIconOffsetY(int value) { Arrange(FLayout.IconOffsetY, value); }
    bool IconAlignByText() const { return FLayout.IconAlignByText; }
    void SetIconAlignByText(bool value) { Arrange(FLayout.IconAlignByText, value); }
    bool IconAlignYByText() const { return FLayout.IconAlignYByText; }
    void SetIconAlignYByText(bool value) { Arrange(FLayout.IconAlignYByText, value); }
    TRect IconRect() const;
    bool IconFullClick = false;
    // Whether a selected button ignores presses.
    bool IconLockBySelected = true;
    TCursor IconCursor = TCursor::crDefault;
    std::wstring IconHint;

    // The check box.
    bool Checked() const { return FCheckState == TCheckBoxState::cbChecked; }
    void SetChecked(bool checked) { SetCheckState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
    TCheckBoxState CheckState() const { return FCheckState; }
    void SetCheckState(TCheckBoxState state);
    TPicture& CheckBoxNormalImage() { return FUncheckedBox.Normal; }
    TPicture& CheckBoxUnCheckedHoverImage() { return FUncheckedBox.Hover; }
    TPicture& CheckBoxGrayedImage() { return FUncheckedBox.Disabled; }
    TPicture& CheckBoxCheckedImage() { return FCheckedBox.Normal; }
    TPicture& CheckBoxCheckedHoverImage() { return FCheckedBox.Hover; }
    TPicture& CheckBoxCheckedGrayedImage() { return FCheckedBox.Disabled; }
    TPicture& CheckBoxHalfCheckedImage() { return FGrayedBox.Normal; }
    TPicture& CheckBoxHalfCheckedHoverImage() { return FGrayedBox.Hover; }
    TPicture& CheckBoxHalfCheckedGrayedImage() { return FGrayedBox.Disabled; }
    bool ShowCheckBox() const { return FLayout.ShowCheckBox; }
    void SetShowCheckBox(bool value) { Arrange(FLayout.ShowCheckBox, value); }
    TAlignment CheckBoxAlignX() const { return FLayout.CheckBoxAlignX; }
    void SetCheckBoxAlignX(TAlignment value) { Arrange(FLayout.CheckBoxAlignX, value); }
    TVerticalAlignment CheckBoxAlignY() const { return FLayout.CheckBoxAlignY; }
    void SetCheckBoxAlignY(TVerticalAlignment value) { Arrange(FLayout.CheckBoxAlignY, value); }
    int CheckBoxOffset() const { return FLayout.CheckBoxOffset; }
    void SetCheckBoxOffset(int value) { Arrange(FLayout.CheckBoxOffset, value); }
    int CheckBoxOffsetY() const { return FLayout.CheckBoxOffsetY; }
    void SetCheckBoxOffsetY(int value) { Arrange(FLayout.CheckBoxOffsetY, value); }
    bool CheckBoxAlignXByText() const { return FLayout.CheckBoxAlignXByText; }
    void SetCheckBoxAlignXByText(bool value) { Arrange(FLayout.CheckBoxAlignXByText, value); }
    bool CheckBoxAlignYByFont() const { return FLayout.CheckBoxAlignYByFont; }
    void SetCheckBoxAlignYByFont(bool value) { Arrange(FLayout.CheckBoxAlignYByFont, value); }
    TTextLayout CheckBoxAlignYByFontLine() const { return FLayout.CheckBoxAlignYByFontLine; }
    void SetCheckBoxAlignYByFontLine(TTextLayout value) { Arrange(FLayout.CheckBoxAlignYByFontLine, value); }
    TRect CheckBoxRect() const;
    // Whether a press anywhere on the button toggles it.
    bool CheckBoxFullClick = true;
    TCursor CheckBoxCursor = TCursor::crDefault;
    std::wstring CheckBoxHint;

    // The button keeps these for its paint handlers and draws nothing for them itself.
    const std::wstring& SubCaption() const { return FSubCaption; }
    void SetSubCaption(std::wstring_view text) { Restyle(FSubCaption, text); }
    const std::wstring& SubCaptionData() const { return FSubCaptionData; }
    void SetSubCaptionData(std::wstring_view text) { Restyle(FSubCaptionData, text); }
    int SubCaptionOffset() const { return FSubCaptionOffset; }
    void SetSubCaptionOffset(int offset) { Restyle(FSubCaptionOffset, offset); }
    TRdFont& SubCaptionFont() { return FSubCaptionFont; }
    TRdFont& SubCaptionDataFont() { return FSubCaptionDataFont; }

    TNotifyEvent IconOnClick;
    // Around a toggle by the mouse; throwing EAbort from either undoes it.
    TNotifyEvent CheckBoxBeforeClick;
    TNotifyEvent CheckBoxOnClick;
    // For a change by the program only.
    TNotifyEvent OnCheckedChanged;
    TNotifyEvent OnCaptionChanged;
    TShowHintEvent OnShowHint;
    // After the background, and after everything.
    TNotifyEvent OnPaintImage;
    TNotifyEvent OnPaintEnd;

protected:
    void Loaded() override;
    void Paint() override;
    void Resize() override;
    void TextChanged() override;
    void FontChanged() override;
    void EnabledChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint point) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint point) override;
    void MouseMove(TShiftState shift, TPoint point) override;
    // MouseDown decides whether a second press counts as a double click.
    void DblClick() override {}

private:
    enum class TIconState { Normal, Down, Hover, Selected };
    enum class TFade { None, In, Out };
    enum class TPart { Face, Icon, CheckBox };

    struct TBoxPictures {
        TPicture Normal;
        TPicture Hover;
        TPicture Disabled;
    };

    struct TStatePictures : TBoxPictures {
        TPicture Down;
        TPicture Selected;
    };

    template <typename T>
    void Arrange(T& field, T value) {
        if (std::exchange(field, value) != value)
            UpdateLayout();
    }

    // Size (image_button.cpp).
    void ImagesChanged();
    void UpdateLayout();
    void TakeSize(TSize size, const TRect& before);
    TCaptionPlacer Placer(const TRect& client) const;
    const TPlacedCaption& PlacedCaption() const;

    // The mouse (image_button_mouse.cpp).
    bool IsLocked() const { return FDrawState == TDrawState::Selected && IconLockBySelected; }
    bool IsInRange(TPoint point);
    TPart PartAt(TPoint point) const;
    void TrackPart(TPart part);
    void ToggleByMouse(bool onBox);
    void Release();
    bool ReleaseIcon();
    void StartFade(TFade fade);
    void StepFade();

    // Painting (image_button_paint.cpp).
    const TStatePictures& Icons() const { return FExpand ? FUpIcons : FDnIcons; }
    const TPicture& IconPicture() const;
    const TPicture& CheckBoxPicture() const;
    TGraphic* Background();
    static TGraphic* Blendable(const TPicture& picture, TPngImagePtr& copy);
    TColor CaptionColor() const;
    void DrawBackground();
    void DrawCaption();
    void DrawIconPicture();

    TStatePictures FImages;
    TPicture FExpandImage;
    TPicture FImageRange;
    TDesignRect FImageOption;
    TStatePictures FUpIcons;
    TStatePictures FDnIcons;
    TBoxPictures FUncheckedBox;
    TBoxPictures FCheckedBox;
    TBoxPictures FGrayedBox;
    // Made when first needed: the normal and hover pictures with an alpha channel, and ImageRange at the button's size.
    TPngImagePtr FNormalCopy;
    TPngImagePtr FHoverCopy;
    TPngImagePtr FHitMask;

    TButtonLayout FLayout;
    mutable std::optional<TPlacedCaption> FPlacedCaption;
    bool FExpand = false;
    bool FAutoSizeByText = false;
    bool FAutoShowHint = false;
    bool FSizing = false;

    TColor FFontHoverColor = clDefault;
    TColor FFontDownColor = clDefault;
    TColor FFontSelectedColor = clDefault;
    TColor FFontCheckedColor = clDefault;
    TColor FFontDisabledColor = cl3DDkShadow;

    std::wstring FSubCaption;
    std::wstring FSubCaptionData;
    int FSubCaptionOffset = 50;
    TRdFont FSubCaptionFont;
    TRdFont FSubCaptionDataFont;

    TDrawState FDrawState = TDrawState::Normal;
    TDrawState FStateWhenEnabled = TDrawState::Normal;
    TIconState FIconState = TIconState::Normal;
    TCheckBoxState FCheckState = TCheckBoxState::cbUnchecked;
    bool FHover = false;
    bool FCheckBoxHover = false;
    TPart FPartUnderMouse = TPart::Face;
    TPoint FButtonPoint;
    // The button's own cursor while that of a part is shown.
    std::optional<TCursor> FSavedCursor;

    TAniEffect FHoverEffect = TAniEffect::ibeNone;
    TFade FFade = TFade::None;
    int FFadeStep = 0;
    TRdTimer FFadeTimer;
};

} // namespace vexo
