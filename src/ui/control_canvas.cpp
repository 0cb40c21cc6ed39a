#include "ui/control_canvas.h"

#include "ui/graphics/device_context.h"
#include "ui/win_control.h"

#include <utility>

namespace vexo {
namespace {

// The canvases that hold a DC of their own, linked through FNextWithDC. Main thread only.
constinit TControlCanvas* firstWithDC = nullptr;

} // namespace

TControlCanvas::~TControlCanvas() {
    Release();
}

TControlCanvas::TPainting::TPainting(TControlCanvas& canvas, HDC dc) : FCanvas(canvas) {
    canvas.Release();
    if (canvas.HandleAllocated())
        FOuter = canvas.Handle();
    canvas.SetHandle(dc);
}

TControlCanvas::TPainting::~TPainting() {
    FCanvas.Release();
    FCanvas.SetHandle(FOuter);
}

void TControlCanvas::ReleaseAll() {
    while (firstWithDC)
        firstWithDC->Release();
}

void TControlCanvas::CreateHandle() {
    Release();
    const TWinControl* host = FControl.WindowHost();
    FWindow = host ? host->WindowHandle() : nullptr;
    FTaken = FWindow ? GetDC(FWindow) : CreateCompatibleDC(nullptr);
    if (!FTaken)
        return;
    FNextWithDC = std::exchange(firstWithDC, this);
    if (FWindow && !FControl.IsWindowed()) {
        MoveWindowOrg(FTaken, FControl.Left(), FControl.Top());
        IntersectClipRect(FTaken, 0, 0, FControl.Width(), FControl.Height());
    }
    SetHandle(FTaken);
}

void TControlCanvas::Release() {
    if (!FTaken)
        return;
    TControlCanvas** link = &firstWithDC;
    while (*link != this)
        link = &(*link)->FNextWithDC;
    *link = FNextWithDC;

    // Someone may have lent it another DC meanwhile.
    if (HandleAllocated() && Handle() == FTaken)
        SetHandle(nullptr);
    if (FWindow)
        ReleaseDC(FWindow, FTaken);
    else
        DeleteDC(FTaken);
    FTaken = nullptr;
}

} // namespace vexo
