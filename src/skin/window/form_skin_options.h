#pragma once

// The groups of settings of a TRdFormSkin, which owns them on the main thread.

#include "base/event.h"
#include "imaging/drawing/design_rect.h"
#include "ui/graphics/color.h"
#include "ui/graphics/geometry.h"
#include "ui/persistent.h"

namespace vexo {

class TFormSkinOptions : public TPersistent {
public:
    TEvent<> OnChange;

    // Takes the published values of another of the same class.
    void Assign(const TPersistent* source) override;

protected:
    template <typename T>
    void Change(T& field, T value) {
        if (field == value)
            return;
        field = value;
        OnChange();
    }
};

// The corners of the window: quarters of an ellipse of this size, or else cut straight.
class TEllipseSize final : public TFormSkinOptions {
public:
    const TPropertyTable& Properties() const override;

    bool Ellipse() const { return FEllipse; }
    void SetEllipse(bool value) { Change(FEllipse, value); }
    int Width() const { return FWidth; }
    void SetWidth(int value) { Change(FWidth, value); }
    int Height() const { return FHeight; }
    void SetHeight(int value) { Change(FHeight, value); }

    bool IsSet() const { return FWidth != 0 || FHeight != 0; }

private:
    bool FEllipse = true;
    int FWidth = 0;
    int FHeight = 0;
};

// The line around the form: outside it, or inside with a negative width.
class TBorderLines final : public TFormSkinOptions {
public:
    const TPropertyTable& Properties() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { Change(FEnabled, value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { Change(FColor, value); }
    int Width() const { return FWidth; }
    void SetWidth(int value) { Change(FWidth, value); }
    bool Left() const { return FLeft; }
    void SetLeft(bool value) { Change(FLeft, value); }
    bool Top() const { return FTop; }
    void SetTop(bool value) { Change(FTop, value); }
    bool Right() const { return FRight; }
    void SetRight(bool value) { Change(FRight, value); }
    bool Bottom() const { return FBottom; }
    void SetBottom(bool value) { Change(FBottom, value); }

    bool IsDrawn() const { return FEnabled && FWidth != 0 && (FLeft || FTop || FRight || FBottom); }

private:
    bool FEnabled = false;
    TColor FColor = clWindowFrame;
    int FWidth = 1;
    bool FLeft = true;
    bool FTop = true;
    bool FRight = true;
    bool FBottom = true;
};

// How far the shadow window reaches beyond each side of the form.
class TShadowFrame final : public TFormSkinOptions {
public:
    const TPropertyTable& Properties() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { Change(FEnabled, value); }
    int Left() const { return FLeft; }
    void SetLeft(int value) { Change(FLeft, value); }
    int Top() const { return FTop; }
    void SetTop(int value) { Change(FTop, value); }
    int Right() const { return FRight; }
    void SetRight(int value) { Change(FRight, value); }
    int Bottom() const { return FBottom; }
    void SetBottom(int value) { Change(FBottom, value); }
    int Width() const { return FLeft + FRight; }
    int Height() const { return FTop + FBottom; }

    TRect Around(const TRect& form) const;
    TRect Inside(const TRect& shadow) const;

private:
    bool FEnabled = false;
    int FLeft = 0;
    int FTop = 0;
    int FRight = 0;
    int FBottom = 0;
};

// The nine-grid of the shadow picture, and how far the picture stays from the edges of the shadow window.
class TRdFormSkinBkgOpt final : public TDesignRect {
public:
    const TPropertyTable& Properties() const override;

    int PadLeft() const { return FPadLeft; }
    void SetPadLeft(int value) { Change(FPadLeft, value); }
    int PadTop() const { return FPadTop; }
    void SetPadTop(int value) { Change(FPadTop, value); }
    int PadRight() const { return FPadRight; }
    void SetPadRight(int value) { Change(FPadRight, value); }
    int PadBottom() const { return FPadBottom; }
    void SetPadBottom(int value) { Change(FPadBottom, value); }

    TRect Inside(const TRect& shadow) const;

protected:
    void AssignTo(TPersistent& destination) const override;

private:
    int FPadLeft = 0;
    int FPadTop = 0;
    int FPadRight = 0;
    int FPadBottom = 0;
};

} // namespace vexo
