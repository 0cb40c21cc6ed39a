#pragma once

#include "base/win32.h"
#include "ui/enum_set.h"
#include "ui/graphics/color.h"
#include "ui/persistent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vexo {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
constexpr std::wstring_view EnumNames(TFontStyle /*style*/) {
    return L"fsBold fsItalic fsUnderline fsStrikeOut";
}

using TFontStyles = TEnumSet<TFontStyle>;
using TFontCharset = std::uint8_t;

// A typeface with its size, style and colour; at first Tahoma, 8 points, in clWindowText. A control or a canvas owns it
// and uses it on one thread. Fonts assigned from one another share one GDI font, made when it is first asked for.
class TFont : public TPersistent {
public:
    TFont();

    TNotifyEvent OnChange;

    const TPropertyTable& Properties() const override;
    void Assign(const TPersistent* source) override;

    TFontCharset Charset() const;
    virtual void SetCharset(TFontCharset value);
    TColor Color() const { return FColor; }
    virtual void SetColor(TColor value);
    // In pixels: negative for the height of the characters, positive for that of the cell.
    int Height() const;
    virtual void SetHeight(int value);
    const std::wstring& Name() const;
    virtual void SetName(std::wstring_view value);
    TFontStyles Style() const;
    virtual void SetStyle(TFontStyles value);
    // One of the ..._QUALITY values of a LOGFONT.
    std::uint8_t Quality() const;
    void SetQuality(std::uint8_t value);

    // The height in points.
    int Size() const;
    void SetSize(int value);
    int PixelsPerInch() const { return FPixelsPerInch; }

    // Good until the font changes.
    HFONT Handle() const;

protected:
    virtual void Changed();

private:
    struct TAttributes;
    struct TFace;

    template <typename T>
    void Change(T TAttributes::*attribute, T value);

    std::shared_ptr<const TFace> FFace;
    TColor FColor = clWindowText;
    int FPixelsPerInch;
};

} // namespace vexo
