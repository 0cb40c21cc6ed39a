#include "ui/graphic_control.h"

#include <utility>

namespace vexo {

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), FCanvas(std::make_unique<TControlCanvas>(*this)) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::WndProc(TMessage& message) {
    if (message.Msg != WM_PAINT || !message.DC())
        return TControl::WndProc(message);
    const TControlCanvas::TPainting painting(*FCanvas, message.DC());
    Paint();
}

void TGraphicControl::ReplaceCanvas(std::unique_ptr<TControlCanvas> canvas) {
    FCanvas = std::move(canvas);
}

} // namespace vexo
