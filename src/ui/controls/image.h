#pragma once

#include "ui/graphic_control.h"
#include "ui/graphics/picture.h"

namespace vexo {

// Shows a picture, which it owns.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);

    const TPropertyTable& Properties() const override;

    TPicture& Picture() { return FPicture; }
    const TPicture& Picture() const { return FPicture; }
    void SetPicture(const TPicture& picture) { FPicture.Assign(&picture); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch) { SetOption(FStretch, stretch); }
    // Keeps the picture's shape when it is stretched, and shrinks one that is too large.
    bool Proportional() const { return FProportional; }
    void SetProportional(bool proportional) { SetOption(FProportional, proportional); }
    bool Center() const { return FCenter; }
    void SetCenter(bool center) { SetOption(FCenter, center); }

    // Where the picture is drawn, in client coordinates.
    TRect DestRect() const;

protected:
    void Paint() override;
    void CanAutoSize(TSize& size) override;

private:
    void SetOption(bool& option, bool value);
    void PictureChanged();
    void PaintOpaque(TGraphic& graphic);

    TPicture FPicture;
    bool FStretch = false;
    bool FProportional = false;
    bool FCenter = false;
    bool FDrawing = false;
};

} // namespace vexo
