#include "ui/graphics/canvas.h"

#include "ui/graphics/device_context.h"
#include "ui/graphics/graphic.h"

#include <utility>

namespace vexo {
namespace {

// DrawText looks at the first character even of an empty text.
const wchar_t* Characters(std::wstring_view text) {
    return text.empty() ? L"" : text.data();
}

int Length(std::wstring_view text) {
    return static_cast<int>(text.size());
}

} // namespace

void TCanvas::TSelection::Select(HDC dc, HGDIOBJ object) {
    const HGDIOBJ previous = SelectObject(dc, object);
    if (!Displaced)
        Displaced = previous;
    Current = true;
}

void TCanvas::TSelection::Release(HDC dc) {
    if (Displaced)
        SelectObject(dc, Displaced);
    *this = {};
}

TCanvas::TCanvas(HDC dc) : FHandle(dc) {
    ReplaceFont(std::make_unique<TFont>());
    FPen.OnChange = [this] { FPenSelection.Release(FHandle); };
    FBrush.OnChange = [this] { FBrushSelection.Release(FHandle); };
}

TCanvas::~TCanvas() {
    Refresh();
}

void TCanvas::ReplaceFont(std::unique_ptr<TFont> font) {
    FFontSelection.Release(FHandle);
    FFont = std::move(font);
    FFont->OnChange = [this](TPersistent&) { FFontSelection.Release(FHandle); };
}

HDC TCanvas::Handle() {
    if (!FHandle)
        CreateHandle();
    if (FHandle)
        SelectTools();
    return FHandle;
}

void TCanvas::SelectTools() {
    if (!FFontSelection.Current) {
        FFontSelection.Select(FHandle, FFont->Handle());
        SetTextColor(FHandle, ColorToRGB(FFont->Color()));
    }
    if (!FPenSelection.Current) {
        FPenSelection.Select(FHandle, FPen.Handle());
        SetROP2(FHandle, static_cast<int>(FPen.Mode()));
    }
    if (!FBrushSelection.Current) {
        FBrushSelection.Select(FHandle, FBrush.Handle());
        SetBkColor(FHandle, ColorToRGB(FBrush.Color()));
        SetBkMode(FHandle, FBrush.Style() == TBrushStyle::bsSolid ? OPAQUE : TRANSPARENT);
    }
}

void TCanvas::SetHandle(HDC dc) {
    if (FHandle == dc)
        return;
    Refresh();
    FHandle = dc;
}

void TCanvas::Refresh() {
    FFontSelection.Release(FHandle);
    FPenSelection.Release(FHandle);
    FBrushSelection.Release(FHandle);
}

TRect TCanvas::ClipRect() {
    return ClipBox(Handle()).value_or(TRect());
}

TColor TCanvas::Pixel(int x, int y) {
    return ToColor(GetPixel(Handle(), x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    ::SetPixel(Handle(), x, y, ColorToRGB(color));
    Changed();
}

void TCanvas::MoveTo(int x, int y) {
    MoveToEx(Handle(), x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
    ::LineTo(Handle(), x, y);
    Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    ::Polyline(Handle(), points.data(), static_cast<int>(points.size()));
    Changed();
}

void TCanvas::Rectangle(const TRect& rect) {
    ::Rectangle(Handle(), rect.left, rect.top, rect.right, rect.bottom);
    Changed();
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
    ::RoundRect(Handle(), rect.left, rect.top, rect.right, rect.bottom, cornerWidth, cornerHeight);
    Changed();
}

void TCanvas::Ellipse(const TRect& rect) {
    ::Ellipse(Handle(), rect.left, rect.top, rect.right, rect.bottom);
    Changed();
}

void TCanvas::FillRect(const TRect& rect) {
    ::FillRect(Handle(), &rect, FBrush.Handle());
    Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
    ::FrameRect(Handle(), &rect, FBrush.Handle());
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& rect) {
    ::DrawFocusRect(Handle(), &rect);
    Changed();
}

void TCanvas::CopyRect(const TRect& target, TCanvas& source, const TRect& sourceRect) {
    StretchBlt(Handle(), target.left, target.top, target.Width(), target.Height(), source.Handle(), sourceRect.left,
               sourceRect.top, sourceRect.Width(), sourceRect.Height(), SRCCOPY);
    Changed();
}

void TCanvas::Draw(int x, int y, TGraphic& graphic) {
    StretchDraw(TRect(TPoint(x, y), graphic.Size()), graphic);
}

void TCanvas::Draw(int x, int y, TGraphic& graphic, std::uint8_t opacity) {
    if (graphic.Empty())
        return;
    graphic.DrawTransparent(*this, TRect(TPoint(x, y), graphic.Size()), opacity);
    Changed();
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic& graphic) {
    if (graphic.Empty())
        return;
    graphic.Draw(*this, rect);
    Changed();
}

TSize TCanvas::TextExtent(std::wstring_view text) {
    TSize extent;
    GetTextExtentPoint32W(Handle(), Characters(text), Length(text), &extent);
    return extent;
}

void TCanvas::TextOut(int x, int y, std::wstring_view text) {
    ExtTextOutW(Handle(), x, y, 0, nullptr, text.data(), Length(text), nullptr);
    Changed();
}

int TCanvas::TextRect(const TRect& rect, std::wstring_view text, UINT format) {
    TRect bounds = rect;
    const int height = DrawTextW(Handle(), Characters(text), Length(text), &bounds, format & ~DT_MODIFYSTRING);
    Changed();
    return height;
}

TRect TCanvas::MeasureText(const TRect& rect, std::wstring_view text, UINT format) {
    TRect bounds = rect;
    DrawTextW(Handle(), Characters(text), Length(text), &bounds, (format | DT_CALCRECT) & ~DT_MODIFYSTRING);
    return bounds;
}

// The tools are taken out first, so that the saved state names none that may be gone when it comes back.
TSavedCanvas::TSavedCanvas(TCanvas& canvas) : FCanvas(canvas), FDC(canvas.Handle()) {
    canvas.Refresh();
    FLevel = SaveDC(FDC);
}

TSavedCanvas::~TSavedCanvas() {
    FCanvas.Refresh();
    if (FLevel != 0)
        RestoreDC(FDC, FLevel);
}

} // namespace vexo
