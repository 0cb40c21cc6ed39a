#pragma once

#include "base/event.h"
#include "base/scope.h"
#include "base/win32.h"
#include "ui/graphics/brush.h"
#include "ui/graphics/font.h"
#include "ui/graphics/geometry.h"
#include "ui/graphics/pen.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vexo {

class TGraphic;

// Draws on a DC with a font, a pen and a brush of its own. It never owns the DC: it is given one, or a descendant finds
// one in CreateHandle. A control or a picture owns its canvas, and only the thread of the DC uses it.
class TCanvas : TPinned {
public:
    explicit TCanvas(HDC dc = nullptr);
    virtual ~TCanvas();

    // Fired after something was drawn.
    TEvent<> OnChange;
    void Changed() const { OnChange(); }

    // The DC with the font, pen and brush selected; null when there is none to be had, and then nothing is drawn.
    HDC Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    // The previous DC gets its own font, pen and brush back.
    void SetHandle(HDC dc);
    // Has the font, pen and brush selected anew, as is needed after RestoreDC. TSavedCanvas does both.
    void Refresh();

    TFont& Font() { return *FFont; }
    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }

    TRect ClipRect();
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const TPoint> points);
    void Rectangle(const TRect& rect);
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
    void Ellipse(const TRect& rect);
    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    void DrawFocusRect(const TRect& rect);

    void CopyRect(const TRect& target, TCanvas& source, const TRect& sourceRect);
    void Draw(int x, int y, TGraphic& graphic);
    void Draw(int x, int y, TGraphic& graphic, std::uint8_t opacity);
    void StretchDraw(const TRect& rect, TGraphic& graphic);

    TSize TextExtent(std::wstring_view text);
    int TextWidth(std::wstring_view text) { return TextExtent(text).cx; }
    int TextHeight(std::wstring_view text) { return TextExtent(text).cy; }
    void TextOut(int x, int y, std::wstring_view text);
    // Both take DT_ flags. The first returns the text's height, the second what DT_CALCRECT makes of the rectangle.
    int TextRect(const TRect& rect, std::wstring_view text, UINT format);
    TRect MeasureText(const TRect& rect, std::wstring_view text, UINT format);

protected:
    // Called whenever a DC is needed and there is none; an override calls SetHandle.
    virtual void CreateHandle() {}
    // For a descendant with a font class of its own.
    void ReplaceFont(std::unique_ptr<TFont> font);

private:
    // One of the three tools in the DC, and the object that it displaced.
    struct TSelection {
        HGDIOBJ Displaced = nullptr;
        bool Current = false;

        void Select(HDC dc, HGDIOBJ object);
        void Release(HDC dc);
    };

    void SelectTools();

    HDC FHandle;
    std::unique_ptr<TFont> FFont;
    TPen FPen;
    TBrush FBrush;
    TSelection FFontSelection;
    TSelection FPenSelection;
    TSelection FBrushSelection;
};

// Lends a canvas a DC for a scope; afterwards it has none.
class [[nodiscard]] TLentDC : TPinned {
public:
    TLentDC(TCanvas& canvas, HDC dc) : FCanvas(canvas) { canvas.SetHandle(dc); }
    ~TLentDC() { FCanvas.SetHandle(nullptr); }

private:
    TCanvas& FCanvas;
};

// Restores the state of a canvas's DC, such as its clipping and origin. Font, pen and brush keep their changes.
class [[nodiscard]] TSavedCanvas : TPinned {
public:
    explicit TSavedCanvas(TCanvas& canvas);
    ~TSavedCanvas();

private:
    TCanvas& FCanvas;
    HDC FDC;
    int FLevel = 0;
};

} // namespace vexo
