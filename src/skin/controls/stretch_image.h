#pragma once

#include "imaging/drawing/design_rect.h"
#include "skin/controls/rd_paint_box.h"
#include "ui/graphics/picture.h"

namespace vexo {

// One picture over another, both stretched as a nine-grid. Without pictures it is an unseen target for the mouse.
class TRdStretchImage : public TRdPaintBox {
public:
    explicit TRdStretchImage(TComponent* owner);

    const TPropertyTable& Properties() const override;

    TPicture Picture;
    TPicture Picture_Bg;
    TDesignRect StretchOption;

protected:
    void Paint() override;

private:
    void Draw(const TPicture& picture);
};

} // namespace vexo
