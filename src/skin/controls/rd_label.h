#pragma once

#include "imaging/drawing/design_rect.h"
#include "skin/controls/rd_graphic_control.h"
#include "ui/graphics/picture.h"
#include "ui/text_layout.h"

#include <string>

namespace vexo {

// A skinned text, which can wrap, end in an ellipsis, lie on a stretched picture and change its colour with the mouse.
// It starts out transparent and sized to its caption, and belongs to the main thread.
class TRdLabel : public TRdGraphicControl {
public:
    explicit TRdLabel(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void SetName(std::wstring_view name) override;
    void AdjustSize() override;
    void MouseEnter() override;
    void MouseLeave() override;
    bool HintShow(THintInfo& info) override;
    bool DialogChar(wchar_t key) override;

    std::wstring Caption() const { return Text(); }
    void SetCaption(std::wstring_view caption) { SetText(caption); }

    // An automatic size grows away from the edge or the middle that these two name.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { Restyle(FAlignment, alignment); }
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout) { Restyle(FLayout, layout); }
    // Its four margins keep the text away from the edges.
    TDesignRect& TextBorder() { return FTextBorder; }

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap) { Arrange(FWordWrap, wrap); }
    // Whether a word that is too long for a line may be broken.
    bool WrapChar() const { return FWrapChar; }
    void SetWrapChar(bool wrap) { Arrange(FWrapChar, wrap); }
    TEllipsisPosition EllipsisPosition() const { return FEllipsisPosition; }
    void SetEllipsisPosition(TEllipsisPosition position) { Arrange(FEllipsisPosition, position); }

    // With it, an ampersand marks the key that gives FocusControl the focus.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show) { Restyle(FShowAccelChar, show); }
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* control);

    bool Transparent() const { return !IsOpaque(); }
    void SetTransparent(bool transparent);
    TPicture& BkgNormal() { return FBkgNormal; }
    TDesignRect& BkgOption() { return FBkgOption; }
    // Kept for forms that set it; nothing glows.
    int GlowSize() const { return FGlowSize; }
    void SetGlowSize(int size) { Restyle(FGlowSize, size); }

    // clDefault leaves the text the font's colour.
    TColor FontHoverColor = clDefault;
    TColor FontDownColor = clDefault;
    TColor FontDisabledColor() const { return FFontDisabledColor; }
    void SetFontDisabledColor(TColor color) { Restyle(FFontDisabledColor, color); }

    // Shows a hint only while the text is cut: the Hint or, without one, the whole caption.
    bool AutoShowHint() const { return FAutoShowHint; }
    void SetAutoShowHint(bool value);

    // What becomes of the text at the present size.
    struct TFoundText {
        TRect Rect;
        bool Ellipsis = false;
        bool WordBreak = false;
        int DrawLine = 0;
    };
    virtual TFoundText FoundText() const;
    bool FoundTextEllipsis() const { return FoundText().Ellipsis; }
    bool FoundTextWordBreak() const { return FoundText().WordBreak; }
    int FoundTextDrawLine() const { return FoundText().DrawLine; }

    TShowHintEvent OnShowHint;
    // After the background, and after the text.
    TNotifyEvent OnPaintImage;
    TNotifyEvent OnPaintEnd;

protected:
    void Loaded() override;
    void Notification(TComponent& removed) override;
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint point) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint point) override;

    // A kind of label with another way to lay its text out overrides these two, FoundText and GetLabelText.
    // The size of the text, without the border, when it has this much room.
    virtual TSize MeasureText(TSize room, bool withEllipsis) const;
    // The canvas comes with the font and TextColor.
    virtual void DoDrawText();
    virtual std::wstring GetLabelText() const { return Caption(); }

    // Takes the automatic size, if there is one, and has the label painted anew.
    void AdjustBounds();
    // The client area within TextBorder.
    TRect TextArea() const;
    TColor TextColor() const;

private:
    template <typename T>
    void Arrange(T& field, T value) {
        if (std::exchange(field, value) != value)
            AdjustBounds();
    }

    void TakeSize(TSize size, const TRect& before);
    void SetMouseState(bool hover, bool pressed);
    void DrawBackground();
    UINT TextFlags() const;
    TSize NaturalSize(int width, UINT flags) const;
    bool CutsByHeight() const;

    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FLayout = TTextLayout::tlTop;
    TDesignRect FTextBorder;
    bool FWordWrap = false;
    bool FWrapChar = true;
    TEllipsisPosition FEllipsisPosition = TEllipsisPosition::epNone;
    bool FShowAccelChar = false;
    TWinControl* FFocusControl = nullptr;
    TPicture FBkgNormal;
    TDesignRect FBkgOption;
    int FGlowSize = 0;
    TColor FFontDisabledColor = clGrayText;
    bool FAutoShowHint = false;

    bool FAdjusting = false;
    bool FHover = false;
    bool FPressed = false;
};

} // namespace vexo
