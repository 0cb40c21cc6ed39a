#pragma once

#include "imaging/drawing/design_rect.h"
#include "imaging/rd_timer.h"
#include "skin/controls/rd_paint_box.h"
#include "ui/graphics/picture.h"

namespace vexo {

// A progress bar of two stretched pictures, and perhaps a third, the booster, that keeps sliding along the filled part.
class TRdProgressBar : public TRdPaintBox {
public:
    explicit TRdProgressBar(TComponent* owner);

    const TPropertyTable& Properties() const override;

    // Changing a limit leaves the position where it is.
    int Min() const { return FMin; }
    void SetMin(int value) { Change(FMin, value); }
    int Max() const { return FMax; }
    void SetMax(int value) { Change(FMax, value); }
    int Position() const { return FPosition; }
    void SetPosition(int value);
    // In pixels; never less than the bar picture's two ends, unless nothing is filled.
    int FilledWidth() const;

    TPicture& ImgBackground() { return FImgBackground; }
    TDesignRect& ImgBackgroundOption() { return FImgBackgroundOption; }
    TPicture& ImgBar() { return FImgBar; }
    TDesignRect& ImgBarOption() { return FImgBarOption; }

    TPicture& ImgBooster() { return FImgBooster; }
    int ImgBoosterY() const { return FImgBoosterY; }
    void SetImgBoosterY(int value) { Change(FImgBoosterY, value); }
    // The milliseconds between two steps of the booster.
    int ImgInterval() const { return static_cast<int>(FBoosterTimer.Interval().count()); }
    void SetImgInterval(int value);

protected:
    void Loaded() override;
    void Paint() override;
    // A number as its text moves the bar there.
    void TextChanged() override;

private:
    void Change(int& field, int value);
    void PicturesChanged();
    void Refresh();
    void BoosterTick();
    bool BoosterFits() const { return FBoosterX + FImgBooster.Width() < FilledWidth(); }

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    TPicture FImgBackground;
    TDesignRect FImgBackgroundOption;
    TPicture FImgBar;
    TDesignRect FImgBarOption;
    TPicture FImgBooster;
    int FImgBoosterY = 0;
    int FBoosterX = 0;
    TRdTimer FBoosterTimer;
};

} // namespace vexo
