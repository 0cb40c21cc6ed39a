#pragma once

#include "base/win32.h"

#include "base/event.h"
#include "base/scope.h"
#include "skin/binding/skin_class.h"
#include "ui/enum_set.h"
#include "ui/graphics/color.h"
#include "ui/graphics/font.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

class TControl;

// The values that a font either has of its own or takes from its parent font.
enum class TFontValue { Charset, Color, Height, Name, Style, Antialiased, AllSkin };

// What ApplyFontChange is to change.
struct TFontChange {
    // In points, from the base height.
    std::optional<int> SizeOffset;
    std::optional<std::wstring> Name;
    std::optional<TFontCharset> Charset;
    std::optional<TFontStyles> Style;
    // The members that Style decides about; all of them when empty.
    TFontStyles StyleMask;
    std::optional<TColor> Color;
};

// The font of the skinned controls: with an opacity, antialiasing, line metrics, a skin, and values that follow a
// parent font until they are set. A control owns it, on the main thread.
class TRdFont : public TFont {
public:
    // Until the last of these ends, the font's changes are gathered into one OnChange.
    class [[nodiscard]] TUpdate : vexo::TPinned {
    public:
        explicit TUpdate(TRdFont& font) : FFont(font) { ++font.FUpdateCount; }
        ~TUpdate() { FFont.EndUpdate(); }

    private:
        TRdFont& FFont;
    };

    explicit TRdFont(TControl* control = nullptr, TRdSkinClass* parentSkin = nullptr);

    // May overrule whether a form stores a value.
    TEvent<TFontValue, bool&> OnQueryStored;

    const TPropertyTable& Properties() const override;
    // From the parent font every value becomes inherited; from another TRdFont those that are so there.
    void Assign(const TPersistent* source) override;
    void DefineProperties(TFiler& filer) override;

    // Makes every value inherited; null makes every value the font's own. The parent must outlive its use here.
    void AttachParentFont(const TFont* parent, bool assignNow);
    const TFont* LinkedParent() const { return FParent; }
    // Takes the inherited values anew. The control calls it when the parent font has changed.
    void InheritParentValues(const TFont* parent = nullptr);
    // Whether all values come from a parent that is a TRdFont.
    bool ParentFont() const;
    void SetParentFont(bool value);
    bool IsStored(TFontValue value) const;

    void SetCharset(TFontCharset value) override;
    // With a parent font, clDefault stands for its colour.
    void SetColor(TColor value) override;
    void SetHeight(int value) override;
    void SetName(std::wstring_view value) override;
    void SetStyle(TFontStyles value) override;
    bool Antialiased() const { return FAntialiased; }
    void SetAntialiased(bool value);
    // The opacity, which lives in the colour's high byte. Setting 0 makes the colour clNone, which keeps no RGB.
    std::uint8_t Alpha() const;
    void SetAlpha(std::uint8_t value);
    TRdSkinClass& AllSkin() { return FAllSkin; }
    const TRdSkinClass& AllSkin() const { return FAllSkin; }
    void SetAllSkin(const TRdSkinClass& value);

    // The height of a line, its descent and its internal leading.
    int FontHeight() const { return Metrics().LineHeight; }
    int FontBaseLine() const { return Metrics().Descent; }
    int FontTopLine() const { return Metrics().InternalLeading; }
    int TextWidth(std::wstring_view text) const;

    // The height as designed, before any size offset; 0 for none.
    int BaseHeight() const { return FBaseHeight; }
    void SetBaseHeight(int value) { FBaseHeight = value; }
    // Makes the font so many points larger than its base height, and gives the change of Size.
    int ApplySizeOffset(int offset);
    // Leaves inherited values alone.
    void ApplyFontChange(const TFontChange& change);

protected:
    void Changed() override;

private:
    using TFontValues = TEnumSet<TFontValue>;

    struct TMetrics {
        int LineHeight = 0;
        int Descent = 0;
        int InternalLeading = 0;
    };

    void EndUpdate();
    void MarkOwn(TFontValue value, bool differs);
    void InheritAll();
    const TRdFont* RdParent() const;
    TMetrics Metrics() const;

    TControl* FControl;
    TRdSkinClass FAllSkin;
    const TFont* FParent = nullptr;
    TFontValues FInherited;
    // What the style was before there was a parent; it is added to the parent's.
    TFontStyles FOwnStyle;
    bool FAntialiased = false;
    int FBaseHeight = 0;
    int FUpdateCount = 0;
    bool FChangePending = false;
    mutable std::optional<TMetrics> FMetrics;
};

} // namespace vexo
