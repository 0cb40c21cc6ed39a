#include "skin/controls/rd_graphic_control.h"

#include "base/exception.h"
#include "base/format.h"
#include "base/scope.h"
#include "ui/application.h"
#include "ui/property.h"

#include <memory>

namespace vexo {

TRdControlCanvas::TRdControlCanvas(TControl& control) : TControlCanvas(control) {
    ReplaceFont(std::make_unique<TRdFont>(&control));
}

TRdGraphicControl::TRdGraphicControl(TComponent* owner) : TSkinnedGraphic(owner) {
    ReplaceCanvas(std::make_unique<TRdControlCanvas>(*this));
}

const TPropertyTable& TRdGraphicControl::Properties() const {
    // clang-format off
    static const TPropertyTable table =
        TProperties<TRdGraphicControl>(L"TRdGraphicControl", TSkinnedGraphic::Properties())
            .Add(L"HitTest", &TRdGraphicControl::HitTest, &TRdGraphicControl::SetHitTest).Default(true);
    // clang-format on
    return table;
}

void TRdGraphicControl::WndProc(TMessage& message) {
    {
        const TScopedValue depth(FMessageDepth, FMessageDepth + 1);
        TGraphicControl::WndProc(message);
    }
    // Its owner went meanwhile and left it to the message loop, which may have tried too early.
    if (FMessageDepth == 0 && IsDestroying())
        Application().ReleaseLater(*this);
}

void TRdGraphicControl::BeforeDestruction() {
    if (FMessageDepth > 0)
        throw Exception(Format(L"[%d]Can't Destroy \"%s\" In Self.ProcessMsg!", FMessageDepth, Name()));
    TSkinnedGraphic::BeforeDestruction();
}

} // namespace vexo
