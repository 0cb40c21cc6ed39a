#pragma once

#include "ui/graphic_control.h"

#include <string>
#include <string_view>

namespace vexo {

// A plain text. It starts out opaque and sized to its caption.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    const TPropertyTable& Properties() const override;

    std::wstring Caption() const { return Text(); }
    void SetCaption(std::wstring_view caption) { SetText(caption); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { Restyle(FAlignment, alignment); }
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout) { Restyle(FLayout, layout); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show);
    bool Transparent() const { return !IsOpaque(); }
    void SetTransparent(bool transparent);

    // A right-justified label grows to the left.
    void AdjustSize() override;

protected:
    void CanAutoSize(TSize& size) override;
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;

private:
    UINT TextFlags() const;
    TSize Measure(int width);
    void ContentChanged();

    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
};

} // namespace vexo
