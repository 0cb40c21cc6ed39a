#pragma once

#include "base/scope.h"
#include "base/win32.h"
#include "ui/graphics/canvas.h"

namespace vexo {

class TControl;

// A control's canvas. While the control paints it draws where it was told to. At other times it takes a DC of the
// window for itself, until the next message; without a window that is a memory DC, good for measuring.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl& control) : FControl(control) {}
    ~TControlCanvas() override;

    // Lends the canvas a DC for a scope; these scopes may nest.
    class [[nodiscard]] TPainting : vexo::TPinned {
    public:
        TPainting(TControlCanvas& canvas, HDC dc);
        ~TPainting();

    private:
        TControlCanvas& FCanvas;
        HDC FOuter = nullptr;
    };

    // Gives back the DCs that canvases took for themselves.
    static void ReleaseAll();

protected:
    void CreateHandle() override;

private:
    void Release();

    TControl& FControl;
    HWND FWindow = nullptr;
    HDC FTaken = nullptr;
    TControlCanvas* FNextWithDC = nullptr;
};

} // namespace vexo
