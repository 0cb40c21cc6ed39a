#pragma once

#include "imaging/drawing/design_rect.h"
#include "ui/graphics/picture.h"
#include "ui/persistent.h"

namespace vexo {

class TRdScrollBarEx;

// The looks of a scroll bar, which owns them. Left and top mean the start of the bar whichever way it lies, and the
// "track" is its thumb. The bar's switches are published here too, so that one assignment copies the whole look.
class TRdScrollBarImages final : public TPersistent {
public:
    explicit TRdScrollBarImages(TRdScrollBarEx& bar);

    const TPropertyTable& Properties() const override;
    // Null clears the pictures and gives the bar its parent's colour.
    void Assign(const TPersistent* source) override;

    TRdScrollBarEx& Bar() const { return FBar; }

    TPicture BtnLeft, BtnLeftHot;
    TPicture BtnRight, BtnRightHot;
    TPicture ScrollBgTop, ScrollBg, ScrollBgBottom;
    TPicture TrackTop, TrackTopHot;
    TPicture TrackCenter, TrackCenterHot;
    TPicture TrackBottom, TrackBottomHot;
    TDesignRect ScrollBg_Option;
    TDesignRect Track_Option;

private:
    void Changed();

    TRdScrollBarEx& FBar;
};

} // namespace vexo
