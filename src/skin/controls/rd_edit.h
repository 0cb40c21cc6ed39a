#pragma once

#include "imaging/drawing/design_rect.h"
#include "skin/binding/skinned_control.h"
#include "ui/controls/edit.h"
#include "ui/graphics/picture.h"

namespace vexo {

// An edit whose border and background are a stretched picture for each state; Windows draws only the text on top. The
// margins around the line of text are the window's non-client area.
class TRdEdit : public TSkinnedControl<TEdit> {
public:
    explicit TRdEdit(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;
    void SetBounds(int left, int top, int width, int height) override;
    // Both paint the whole window at once.
    void Invalidate() override;
    void Update() override;
    void Repaint() override { Invalidate(); }

    bool ErrorMode() const { return FErrorMode; }
    void SetErrorMode(bool value);
    // Font becomes one of these three. The last two follow the first in all that is not set in them.
    TRdFont& FontNormal() { return FFontNormal; }
    TRdFont& FontError() { return FFontError; }
    TRdFont& FontDisabled() { return FFontDisabled; }
    // The colour of TextHint.
    TColor FontEmptyColor() const { return FFontEmptyColor; }
    void SetFontEmptyColor(TColor value);

    TPicture& ImageNormal() { return FImageNormal; }
    TPicture& ImageOver() { return FImageOver; }
    TPicture& ImageSelected() { return FImageSelected; }
    TPicture& ImageDisabled() { return FImageDisabled; }
    TPicture& ImageError() { return FImageError; }
    TPicture& ImageEmpty() { return FImageEmpty; }
    TDesignRect& ImageOption() { return FImageOption; }

    int TextLeftMargin() const { return FTextLeftMargin; }
    void SetTextLeftMargin(int value) { SetMargin(FTextLeftMargin, value); }
    int TextRightMargin() const { return FTextRightMargin; }
    void SetTextRightMargin(int value) { SetMargin(FTextRightMargin, value); }

    // Takes the focus away without giving it to another control.
    void Defocus();

    void MouseEnter() override;
    void MouseLeave() override;

protected:
    void Loaded() override;
    void CreateParams(TCreateParams& params) override;
    void Change() override;
    void DoEnter() override;
    void DoExit() override;
    void DoSetTextHint(const std::wstring& /*hint*/) override { Invalidate(); }
    void EnabledChanged() override;
    void FontChanged() override;

private:
    void UpdateFont();
    void SetMargin(int& margin, int value);
    void SetMouseOver(bool over);
    void RecalculateFrame();
    void CalcTextArea(TMessage& message);
    bool IsActive();
    bool IsInEmptyState() { return !IsActive() && Text().empty(); }

    // rd_edit_paint.cpp
    TPicture& StatePicture();
    TPoint TextOffset() const;
    void PaintBackground(HDC dc);
    void PaintBackgroundAtOnce(HDC dc);
    void PaintTextHint(HDC dc);
    void PaintFrame();
    void PrepareForText(TMessage& message);
    void Print(TMessage& message);

    TRdFont FFontNormal{this, &AllSkin()};
    TRdFont FFontError{this, &AllSkin()};
    TRdFont FFontDisabled{this, &AllSkin()};
    TColor FFontEmptyColor = clGray;
    TPicture FImageNormal;
    TPicture FImageOver;
    TPicture FImageSelected;
    TPicture FImageDisabled;
    TPicture FImageError;
    TPicture FImageEmpty;
    TDesignRect FImageOption;
    int FTextLeftMargin = 0;
    int FTextRightMargin = 0;
    bool FErrorMode = false;
    bool FMouseOver = false;
    bool FFontGuard = false;
    bool FPainting = false;
};

} // namespace vexo
