#pragma once

#include "skin/binding/rd_font.h"
#include "skin/binding/skinned_control.h"
#include "ui/control_canvas.h"
#include "ui/graphic_control.h"

namespace vexo {

// A canvas whose font keeps the opacity and the antialiasing of the TRdFont that is assigned to it.
class TRdControlCanvas final : public TControlCanvas {
public:
    explicit TRdControlCanvas(TControl& control);

    TRdFont& Font() { return static_cast<TRdFont&>(TCanvas::Font()); }
};

// The base of the skinned controls that have no window and paint themselves. It refuses to be destroyed from within one
// of its own messages: use TApplication::ReleaseLater there. When its owner goes meanwhile, it is destroyed from the
// message loop once the message is done.
class TRdGraphicControl : public TSkinnedGraphic<TGraphicControl> {
public:
    explicit TRdGraphicControl(TComponent* owner);

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;

    TRdControlCanvas& Canvas() const { return static_cast<TRdControlCanvas&>(TGraphicControl::Canvas()); }

protected:
    void BeforeDestruction() override;

    // Whether a new name is to become the caption too: it is, for as long as the two are the same.
    bool CaptionFollowsName() const { return Name() == Text() && !IsLoading() && !(Owner() && Owner()->IsLoading()); }

private:
    int FMessageDepth = 0;
};

} // namespace vexo
