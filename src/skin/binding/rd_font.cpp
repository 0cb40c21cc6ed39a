/*
 * A font that remembers which of its values come from a parent font and which are its own.
 * FInherited holds the inherited ones: the setters take a value out through MarkOwn, and Assign,
 * AttachParentFont and InheritParentValues put the set right after running those setters. IsStored
 * derives from it what a form saves, and ApplyFontChange uses the same answer to leave inherited
 * values alone. Changes pass through Changed, which drops the cached metrics and, inside a
 * TUpdate, holds back the notification until the outermost one ends.
 */
#include "skin/binding/rd_font.h"

#include "imaging/drawing/named_colors.h"
#include "imaging/pixel.h"
#include "ui/control.h"
#include "ui/filer.h"
#include "ui/graphics/device_context.h"
#include "ui/property.h"

#include <cstdlib>
#include <utility>

namespace vexo {
namespace {

constexpr int kPointsPerInch = 72;
// Reaches as high and as low as any line does.
constexpr std::wstring_view kHeightProbe = L"`ghj_";
// What a line is taken to add to the font's height when Windows cannot say.
constexpr int kGuessedLeading = 3;
constexpr std::uint32_t kFirstNameKey = kSystemColorBase + 0x100;

TSize TextExtent(HDC dc, std::wstring_view text) {
    TSize extent;
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

auto IfStored(TFontValue value) {
    return [value](const TRdFont& font) { return font.IsStored(value); };
}

} // namespace

TRdFont::TRdFont(TControl* control, TRdSkinClass* parentSkin)
    : FControl(control), FAllSkin(*this, parentSkin, control) {
    FAllSkin.SetTypeName(L"font");
    // An edit of the skin itself makes it the font's own, as a setter does for the other values.
    FAllSkin.OnChange = [this] {
        FInherited.Exclude(TFontValue::AllSkin);
        Changed();
    };
}

const TPropertyTable& TRdFont::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TRdFont>(L"TRdFont", TFont::Properties())
        .Add(L"ParentFont", &TRdFont::ParentFont, &TRdFont::SetParentFont).NotStored()
        .Redeclare(L"Charset").StoredIf(IfStored(TFontValue::Charset))
        .Redeclare(L"Color").StoredIf(IfStored(TFontValue::Color))
        .Redeclare(L"Height").StoredIf(IfStored(TFontValue::Height))
        .Redeclare(L"Name").StoredIf(IfStored(TFontValue::Name))
        .Redeclare(L"Style").StoredIf(IfStored(TFontValue::Style))
        .Redeclare(L"Quality").NotStored()
        .Add(L"Antialiased", &TRdFont::Antialiased, &TRdFont::SetAntialiased)
            .StoredIf(IfStored(TFontValue::Antialiased))
        .Add(L"Alpha", &TRdFont::Alpha, &TRdFont::SetAlpha).NotStored()
        .ReadOnly(L"FontHeight", &TRdFont::FontHeight)
        .ReadOnly(L"FontBaseLine", &TRdFont::FontBaseLine)
        .ReadOnly(L"FontTopLine", &TRdFont::FontTopLine)
        .Object(L"AllSkin", &TRdFont::AllSkin).StoredIf(IfStored(TFontValue::AllSkin));
    // clang-format on
    return table;
}

void TRdFont::DefineProperties(TFiler& filer) {
    TFont::DefineProperties(filer);
    const auto* root = dynamic_cast<const TComponent*>(filer.Root());
    const auto* ancestor = dynamic_cast<const TRdFont*>(filer.Ancestor());
    // Saves the height from before any size offset. Without it, a loaded font would take its
    // enlarged height as the base for the next offset.
    filer.DefineProperty(
        L"Height_Default", [this](const TValue& value) { FBaseHeight = TValueTraits<int>::FromValue(value); },
        [this] { return TValue::Integer(FBaseHeight != 0 ? FBaseHeight : Height()); },
        !(root && root->IsDesigning()) && (ancestor ? ancestor : this)->FBaseHeight != 0);
}

bool TRdFont::IsStored(TFontValue value) const {
    // An inherited value is left out, since the parent supplies it again. Antialiased and AllSkin
    // can come just from another TRdFont, so without such a parent they are stored when they
    // differ from off and empty. OnQueryStored comes last and can overrule the result.
    bool stored = !FParent || !FInherited.Contains(value);
    if (value == TFontValue::Antialiased && !RdParent())
        stored = FAntialiased;
    if (value == TFontValue::AllSkin && !RdParent())
        stored = !FAllSkin.IsEmpty();
    OnQueryStored(value, stored);
    return stored;
}

void TRdFont::Assign(const TPersistent* source) {
    const TUpdate update(*this);
    TFont::Assign(source);
    // Stays empty for a plain TFont, whose values all become the font's own.
    TFontValues inherited;
    if (const auto* other = dynamic_cast<const TRdFont*>(source)) {
        inherited = other->FInherited;
        SetAntialiased(other->FAntialiased);
        SetAllSkin(other->FAllSkin);
        if (other->FBaseHeight != 0)
            FBaseHeight = other->FBaseHeight;
    }
    // Has to follow the setters above, which take values out of the set as they run.
    FInherited = inherited;
    // The parent's styles are added to the font's own: bold here and italic in the parent give
    // bold italic. Calling TFont::SetStyle directly avoids marking the result as own.
    if (source == FParent) {
        TFont::SetStyle(Style() | FOwnStyle);
        InheritAll();
    }
}

void TRdFont::AttachParentFont(const TFont* parent, bool assignNow) {
    // Taken when the first parent arrives, because afterwards Style may already include styles of
    // the parent.
    if (!FParent)
        FOwnStyle = Style();
    FParent = parent;
    // Without assignNow the values are declared inherited but keep their present state until the
    // parent's are fetched.
    if (parent && assignNow)
        Assign(parent);
    else
        InheritAll();
}

// As far as there is a parent that has the value.
void TRdFont::InheritAll() {
    using V = TFontValue;
    FInherited = FParent ? TFontValues{V::Charset, V::Color, V::Height, V::Name, V::Style} : TFontValues{};
    if (RdParent())
        FInherited = FInherited | TFontValues{V::Antialiased, V::AllSkin};
}

void TRdFont::InheritParentValues(const TFont* parent) {
    parent = parent ? parent : FParent;
    if (!parent)
        return;
    const TUpdate update(*this);
    // Each setter below excludes its value from FInherited when it differs. Working from a copy
    // and restoring it at the end keeps these values inherited.
    const TFontValues inherited = FInherited;
    if (inherited.Contains(TFontValue::Charset))
        SetCharset(parent->Charset());
    if (inherited.Contains(TFontValue::Color))
        SetColor(parent->Color());
    if (inherited.Contains(TFontValue::Height))
        SetHeight(parent->Height());
    if (inherited.Contains(TFontValue::Name))
        SetName(parent->Name());
    if (inherited.Contains(TFontValue::Style))
        SetStyle(parent->Style() | FOwnStyle);
    const auto* rdParent = dynamic_cast<const TRdFont*>(parent);
    if (rdParent && inherited.Contains(TFontValue::Antialiased))
        SetAntialiased(rdParent->FAntialiased);
    if (rdParent && inherited.Contains(TFontValue::AllSkin))
        SetAllSkin(rdParent->FAllSkin);
    FInherited = inherited;
}

bool TRdFont::ParentFont() const {
    using V = TFontValue;
    constexpr TFontValues kAll{V::Charset, V::Color, V::Height, V::Name, V::Style, V::Antialiased, V::AllSkin};
    // A parent that is a plain TFont cannot supply every value, so the answer is then false.
    return RdParent() && FInherited == kAll;
}

void TRdFont::SetParentFont(bool value) {
    // Cutting the tie leaves the values as they are; they just count as own from now on.
    if (!value)
        FInherited = {};
    else if (FParent)
        Assign(FParent);
}

const TRdFont* TRdFont::RdParent() const {
    return dynamic_cast<const TRdFont*>(FParent);
}

// What a form says is the font's own even where the parent agrees.
void TRdFont::MarkOwn(TFontValue value, bool differs) {
    if (differs || !FControl || FControl->IsReading())
        FInherited.Exclude(value);
}

void TRdFont::SetCharset(TFontCharset value) {
    MarkOwn(TFontValue::Charset, value != Charset());
    TFont::SetCharset(value);
}

void TRdFont::SetColor(TColor value) {
    // clDefault is the way back to the parent: the color counts as inherited again, so MarkOwn
    // must be passed over.
    if (value == clDefault && FParent) {
        FInherited.Include(TFontValue::Color);
        value = FParent->Color();
    } else {
        MarkOwn(TFontValue::Color, value != Color());
    }
    TFont::SetColor(value);
}

void TRdFont::SetHeight(int value) {
    MarkOwn(TFontValue::Height, value != Height());
    TFont::SetHeight(value);
}

void TRdFont::SetName(std::wstring_view value) {
    MarkOwn(TFontValue::Name, value != Name());
    TFont::SetName(value);
}

void TRdFont::SetStyle(TFontStyles value) {
    MarkOwn(TFontValue::Style, value != Style());
    TFont::SetStyle(value);
}

void TRdFont::SetAntialiased(bool value) {
    // Comes before the early return, because setting an equal value can still make it the font's
    // own while a form is read.
    MarkOwn(TFontValue::Antialiased, value != FAntialiased);
    if (std::exchange(FAntialiased, value) == value)
        return;
    // Joins the change of quality and the explicit Changed into one notification.
    const TUpdate update(*this);
    SetQuality(value ? ANTIALIASED_QUALITY : DEFAULT_QUALITY);
    Changed();
}

std::uint8_t TRdFont::Alpha() const {
    return ColorOpacity(Color());
}

void TRdFont::SetAlpha(std::uint8_t value) {
    if (value == Alpha())
        return;
    // A high byte of 0 means opaque.
    if (value == 0)
        return SetColor(clNone);
    // An alpha of 128 on pure red gives 0x800000FF. Named colors are resolved to RGB first, since
    // the high byte is needed for the alpha.
    const COLORREF highByte = value == kOpaque ? 0 : value;
    SetColor(ToColor(highByte << 24 | RgbOf(Rd_ColorToRGB(Color()))));
}

void TRdFont::SetAllSkin(const TRdSkinClass& value) {
    // An equal skin is not assigned, so that OnChange does not end the inheritance for nothing.
    if (!FAllSkin.SameAs(value))
        FAllSkin.Assign(&value);
}

void TRdFont::Changed() {
    // Dropped even during an update, so that metrics asked for before its end already fit the new
    // values.
    FMetrics.reset();
    if (FUpdateCount > 0) {
        FChangePending = true;
        return;
    }
    // Assigning a plain font brings its quality along.
    if (FAntialiased && Quality() != ANTIALIASED_QUALITY)
        SetQuality(ANTIALIASED_QUALITY);
    else
        TFont::Changed();
}

void TRdFont::EndUpdate() {
    // Updates nest, and the outermost one reports. The pending mark is cleared before Changed
    // runs, so the same change is not reported twice.
    if (--FUpdateCount == 0 && std::exchange(FChangePending, false))
        Changed();
}

TRdFont::TMetrics TRdFont::Metrics() const {
    if (FMetrics)
        return *FMetrics;
    const TMemoryDC dc;
    const TSelectedObject font(dc.Handle(), Handle());
    TEXTMETRICW metrics{};
    // The guess is not cached, so the next call asks Windows again. A height of -13 gives a line
    // of 16.
    if (!GetTextMetricsW(dc.Handle(), &metrics))
        return {.LineHeight = std::abs(Height()) + kGuessedLeading};
    const LONG height = TextExtent(dc.Handle(), kHeightProbe).cy;
    return FMetrics.emplace(
        TMetrics{height != 0 ? height : metrics.tmHeight, metrics.tmDescent, metrics.tmInternalLeading});
}

int TRdFont::TextWidth(std::wstring_view text) const {
    const TMemoryDC dc;
    const TSelectedObject font(dc.Handle(), Handle());
    return TextExtent(dc.Handle(), text).cx;
}

int TRdFont::ApplySizeOffset(int offset) {
    // The first call fixes the base, and each offset counts from there, so repeated calls do not
    // add up. At 96 pixels per inch a base of -16 is 12 points, and an offset of 2 gives 14
    // however often it is applied. An offset of 0 restores the exact height without rounding
    // through points. The result is the change in points.
    if (FBaseHeight == 0)
        FBaseHeight = Height();
    const int sizeBefore = Size();
    if (offset != 0)
        SetSize(offset - MulDiv(FBaseHeight, kPointsPerInch, PixelsPerInch()));
    else if (Height() != FBaseHeight)
        SetHeight(FBaseHeight);
    return Size() - sizeBefore;
}

void TRdFont::ApplyFontChange(const TFontChange& change) {
    const TUpdate update(*this);
    // Inherited values are skipped here and below, since setting them would cut the font off from
    // its parent.
    if (change.SizeOffset && IsStored(TFontValue::Height))
        ApplySizeOffset(*change.SizeOffset);
    if (change.Name && IsStored(TFontValue::Name))
        SetName(*change.Name);
    if (change.Charset && IsStored(TFontValue::Charset))
        SetCharset(*change.Charset);
    if (change.Style && IsStored(TFontValue::Style)) {
        const TFontStyles mask = change.StyleMask;
        // The mask limits which styles change: with bold and italic set, a mask of bold and an
        // empty new style leave italic. An empty mask replaces the whole style.
        SetStyle(mask.Empty() ? *change.Style : (Style() - mask) | (*change.Style & mask));
    }
    // Keys from kFirstNameKey up are resolved to RGB, while lower ones are set as they are, which
    // keeps a system color symbolic.
    if (change.Color && IsStored(TFontValue::Color))
        SetColor(*change.Color >= kFirstNameKey ? ToColor(Rd_ColorToRGB(*change.Color)) : *change.Color);
}

} // namespace vexo
