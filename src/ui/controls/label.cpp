#include "ui/controls/label.h"

#include "ui/graphics/device_context.h"
#include "ui/property.h"

#include <algorithm>
#include <utility>

namespace vexo {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    ControlStyle().Include(TControlStyleFlag::csOpaque);
    TControl::SetAutoSize(true);
}

const TPropertyTable& TLabel::Properties() const {
    using T = TLabel;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TLabel", TGraphicControl::Properties())
        .Add(L"Alignment", &T::Alignment, &T::SetAlignment)
        .Add(L"AutoSize", &T::AutoSize, &T::SetAutoSize).Default(true)
        .Add(L"Caption", &T::Caption, &T::SetCaption)
        .Add(L"Layout", &T::Layout, &T::SetLayout)
        .Add(L"ShowAccelChar", &T::ShowAccelChar, &T::SetShowAccelChar).Default(true)
        .Add(L"Transparent", &T::Transparent, &T::SetTransparent)
        .Add(L"WordWrap", &T::WordWrap, &T::SetWordWrap);
    // clang-format on
    return table;
}

void TLabel::SetWordWrap(bool wrap) {
    if (std::exchange(FWordWrap, wrap) != wrap)
        ContentChanged();
}

void TLabel::SetShowAccelChar(bool show) {
    if (std::exchange(FShowAccelChar, show) != show)
        ContentChanged();
}

void TLabel::SetTransparent(bool transparent) {
    if (Transparent() == transparent)
        return;
    ControlStyle().Set(TControlStyleFlag::csOpaque, !transparent);
    Invalidate();
}

void TLabel::TextChanged() {
    ContentChanged();
}

void TLabel::FontChanged() {
    ContentChanged();
}

void TLabel::ContentChanged() {
    AdjustSize();
    Invalidate();
}

void TLabel::AdjustSize() {
    const int right = BoundsRect().right;
    TGraphicControl::AdjustSize();
    if (Align() == TAlign::alNone && Mirrored(FAlignment, BiDiMode()) == TAlignment::taRightJustify)
        SetLeft(right - Width());
}

void TLabel::CanAutoSize(TSize& size) {
    // A wrapped text keeps to the width that it was given; taking that of its longest line would narrow it for good.
    const int width = Constraints().Limits().Clamp(size).cx;
    size = Measure(width);
    if (FWordWrap)
        size.cx = std::max<int>(size.cx, width);
}

UINT TLabel::TextFlags() const {
    const UINT flags =
        DT_EXPANDTABS | AlignmentFlag(FAlignment) | (FWordWrap ? DT_WORDBREAK : 0) | (FShowAccelChar ? 0 : DT_NOPREFIX);
    return DrawTextBiDiFlags(flags, BiDiMode());
}

TSize TLabel::Measure(int width) {
    const TMemoryDC dc;
    TCanvas canvas(dc.Handle());
    canvas.Font().Assign(&Font());
    // An empty label keeps the height of a line.
    return canvas.MeasureText({0, 0, width, 0}, Text().empty() ? L" " : Text(), TextFlags()).Size();
}

void TLabel::Paint() {
    TCanvas& canvas = Canvas();
    TRect area = ClientRect();
    if (!Transparent()) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(area);
    }
    if (FLayout != TTextLayout::tlTop) {
        const int spare = Height() - Measure(Width()).cy;
        area = area.Moved(0, FLayout == TTextLayout::tlCenter ? spare / 2 : spare);
        area.bottom = Height();
    }
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Font().Assign(&Font());
    if (!Enabled())
        canvas.Font().SetColor(clGrayText);
    canvas.TextRect(area, Text(), TextFlags());
}

} // namespace vexo
