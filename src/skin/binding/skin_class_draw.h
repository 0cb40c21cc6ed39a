#pragma once

#include "imaging/draw_options.h"
#include "ui/graphics/geometry.h"
#include "ui/persistent.h"

namespace vexo {

class TRdSkinClass;

// The effects with which a control's finished image is drawn: the Draw part of its skin, which owns it. Numbers are
// clamped to their ranges, and every change repaints the control.
class TRdSkinClassDraw final : public TPersistent {
public:
    static constexpr int kUnscaled = 100;

    explicit TRdSkinClassDraw(TRdSkinClass& skin) : FSkin(skin) {}

    const TPropertyTable& Properties() const override;
    // Null restores the defaults.
    void Assign(const TPersistent* source) override;
    bool Equals(const TRdSkinClassDraw& other) const { return FOptions == other.FOptions; }
    bool IsPlain() const { return FOptions == TOptions{}; }

    // 0 to 255.
    int DrawAlpha() const { return FOptions.Alpha; }
    void SetDrawAlpha(int value);
    // 1 to 2000 per cent. Above 100 a windowed control's window grows with it.
    int DrawScale() const { return FOptions.Scale; }
    void SetDrawScale(int value);
    // The size that a windowed control had when DrawScale last left 100.
    TSize UnscaledSize() const { return FUnscaledSize; }
    // Radii of 0 to 100: for what lies behind the control, and for its own image.
    int DrawBkgBlur() const { return FOptions.BkgBlur; }
    void SetDrawBkgBlur(int value);
    int DrawBlur() const { return FOptions.Blur; }
    void SetDrawBlur(int value);
    bool DrawGray() const { return FOptions.Gray; }
    void SetDrawGray(bool value);
    TPngSmoothFilter SmoothFilter() const { return FOptions.SmoothFilter; }
    void SetSmoothFilter(TPngSmoothFilter value);
    bool MergeBkg() const { return FOptions.MergeBkg; }
    void SetMergeBkg(bool value);

private:
    struct TOptions {
        int Alpha = kOpaque;
        int Scale = kUnscaled;
        int BkgBlur = 0;
        int Blur = 0;
        bool Gray = false;
        TPngSmoothFilter SmoothFilter = TPngSmoothFilter::psfFastSmooth;
        bool MergeBkg = false;

        bool operator==(const TOptions&) const = default;
    };

    template <typename T>
    void Change(T& option, T value);

    TRdSkinClass& FSkin;
    TOptions FOptions;
    TSize FUnscaledSize;
};

} // namespace vexo
