/*
 * Keeps the attributes of a font and its GDI handle in a face that several fonts can share. The
 * setters of the attributes go through Change, which puts a new face in place of the old one and
 * calls Changed to fire OnChange; Assign takes over the other font's face instead. Handle makes
 * the GDI font on first use and leaves it in the face, where the fonts that share it find it. The
 * colour stays outside the face, so changing it keeps the GDI font.
 */
#include "ui/graphics/font.h"

#include "base/handle.h"
#include "ui/graphics/device_context.h"
#include "ui/property.h"

#include <utility>

namespace vexo {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kDefaultPoints = 8;

} // namespace

struct TFont::TAttributes {
    std::wstring Name = L"Tahoma";
    int Height = 0;
    TFontStyles Style;
    TFontCharset Charset = DEFAULT_CHARSET;
    std::uint8_t Quality = DEFAULT_QUALITY;

    bool operator==(const TAttributes&) const = default;
};

// Shared between fonts, and therefore replaced rather than changed.
struct TFont::TFace {
    TAttributes Attributes;
    // Mutable because fonts hold the face as const, and Handle still has to fill this in later.
    mutable TGdiHandle<HFONT> Handle;

    explicit TFace(TAttributes attributes) : Attributes(std::move(attributes)) {}
};

TFont::TFont() : FPixelsPerInch(ScreenPixelsPerInch()) {
    TAttributes attributes;
    // At 96 pixels per inch, 8 points are 8 * 96 / 72, which MulDiv rounds to 11, so the height is
    // -11.
    attributes.Height = -MulDiv(kDefaultPoints, FPixelsPerInch, kPointsPerInch);
    FFace = std::make_shared<TFace>(std::move(attributes));
}

const TPropertyTable& TFont::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TFont>(L"TFont", TPersistent::Properties())
        .Add(L"Charset", &TFont::Charset, &TFont::SetCharset).Default(TFontCharset{DEFAULT_CHARSET})
        .Add(L"Color", &TFont::Color, &TFont::SetColor).Default(clWindowText)
        .Add(L"Height", &TFont::Height, &TFont::SetHeight)
        .Add(L"Name", &TFont::Name, &TFont::SetName)
        .Add(L"Quality", &TFont::Quality, &TFont::SetQuality)
        .Add(L"Size", &TFont::Size, &TFont::SetSize).NotStored()
        .Add(L"Style", &TFont::Style, &TFont::SetStyle);
    // clang-format on
    return table;
}

void TFont::Assign(const TPersistent* source) {
    const auto* font = dynamic_cast<const TFont*>(source);
    if (!font)
        return TPersistent::Assign(source);
    // Compares the attributes by value, so a font with an equal face of its own keeps that face
    // and fires nothing.
    if (FColor == font->FColor && FFace->Attributes == font->FFace->Attributes)
        return;
    const auto previous = std::exchange(FFace, font->FFace);
    FColor = font->FColor;
    Changed();
}

template <typename T>
void TFont::Change(T TAttributes::*attribute, T value) {
    if (FFace->Attributes.*attribute == value)
        return;
    // Works on a copy, since other fonts may hold the same face and must not see the new value.
    TAttributes attributes = FFace->Attributes;
    attributes.*attribute = std::move(value);
    // The old GDI font lives until its users have heard of the change and let go of it.
    const auto previous = std::exchange(FFace, std::make_shared<TFace>(std::move(attributes)));
    Changed();
}

void TFont::Changed() {
    OnChange(*this);
}

TFontCharset TFont::Charset() const {
    return FFace->Attributes.Charset;
}

void TFont::SetCharset(TFontCharset value) {
    Change(&TAttributes::Charset, value);
}

void TFont::SetColor(TColor value) {
    if (FColor == value)
        return;
    FColor = value;
    Changed();
}

int TFont::Height() const {
    return FFace->Attributes.Height;
}

void TFont::SetHeight(int value) {
    Change(&TAttributes::Height, value);
}

const std::wstring& TFont::Name() const {
    return FFace->Attributes.Name;
}

void TFont::SetName(std::wstring_view value) {
    // An empty name is ignored and leaves the old one in place.
    if (!value.empty())
        Change(&TAttributes::Name, std::wstring(value));
}

TFontStyles TFont::Style() const {
    return FFace->Attributes.Style;
}

void TFont::SetStyle(TFontStyles value) {
    Change(&TAttributes::Style, value);
}

std::uint8_t TFont::Quality() const {
    return FFace->Attributes.Quality;
}

void TFont::SetQuality(std::uint8_t value) {
    Change(&TAttributes::Quality, value);
}

int TFont::Size() const {
    // Rounds, as SetSize does: a height of -11 at 96 pixels per inch gives 8.25 and so 8 points. A
    // positive cell height comes out as a negative size.
    return -MulDiv(Height(), kPointsPerInch, FPixelsPerInch);
}

void TFont::SetSize(int value) {
    SetHeight(-MulDiv(value, FPixelsPerInch, kPointsPerInch));
}

HFONT TFont::Handle() const {
    if (!FFace->Handle) {
        using enum TFontStyle;
        LOGFONTW font{};
        font.lfHeight = Height();
        font.lfWeight = Style().Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        font.lfItalic = Style().Contains(fsItalic);
        font.lfUnderline = Style().Contains(fsUnderline);
        font.lfStrikeOut = Style().Contains(fsStrikeOut);
        font.lfCharSet = Charset();
        font.lfQuality = Quality();
        // This copy adds no terminator. It takes one character less than the field holds, so the
        // last element stays zero and ends a name that had to be cut.
        Name().copy(font.lfFaceName, LF_FACESIZE - 1);
        FFace->Handle.Reset(CreateFontIndirectW(&font));
    }
    return FFace->Handle.Get();
}

} // namespace vexo
