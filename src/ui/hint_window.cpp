#include "ui/hint_window.h"

#include "ui/property.h"
#include "ui/screen.h"

namespace vexo {
namespace {

// Between the window's edge and the text.
constexpr TSize kInset{5, 3};
constexpr UINT kTextFlags = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

} // namespace

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
    SetVisible(false);
    Font().SetColor(clInfoText);
    NONCLIENTMETRICSW metrics{sizeof metrics};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        Font().SetName(metrics.lfStatusFont.lfFaceName);
        Font().SetHeight(metrics.lfStatusFont.lfHeight);
    }
}

const TPropertyTable& THintWindow::Properties() const {
    static const TPropertyTable table = TProperties<THintWindow>(L"THintWindow", TCustomControl::Properties());
    return table;
}

void THintWindow::CreateParams(TCreateParams& params) {
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    params.ClassStyle = CS_SAVEBITS | CS_DROPSHADOW;
}

void THintWindow::WndProc(TMessage& message) {
    if (message.Msg == WM_NCHITTEST)
        message.Result = HTTRANSPARENT;
    else
        TCustomControl::WndProc(message);
}

void THintWindow::ActivateHint(const THintInfo& info) {
    SetText(info.HintStr);
    SetColor(info.HintColor);
    Canvas().Font().Assign(&Font());
    const TSize size = Canvas()
                           .MeasureText({0, 0, info.HintMaxWidth, 0}, info.HintStr, kTextFlags)
                           .Inflated(kInset.cx, kInset.cy)
                           .Size();
    const TRect monitor = TScreen::MonitorFromPoint(info.HintPos).Bounds;
    SetBoundsRect(KeptInside({info.HintPos, size}, monitor));
    Invalidate();
    SetVisible(true);
    SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void THintWindow::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&Font());
    canvas.Pen().SetColor(clWindowFrame);
    canvas.Brush().SetColor(Color());
    canvas.Rectangle(ClientRect());
    canvas.TextRect(ClientRect().Inflated(-kInset.cx, -kInset.cy), Text(), kTextFlags);
}

} // namespace vexo
