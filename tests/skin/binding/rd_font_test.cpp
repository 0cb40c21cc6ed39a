/*
 * Tests how a font combines its own values with those of a parent font, and how it reports its
 * metrics. A value set on the font counts as its own and is listed by StoredValues, while the rest
 * is taken from the parent by InheritParentValues. The later tests need no parent: they cover
 * opacity, antialiasing, text measurement and size offsets.
 */
#include "skin/binding/rd_font.h"

#include "ui/graphic_control.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/device_context.h"
#include "ui/property_path.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using enum TFontStyle;

// Reduces the stored values to their paths, in the order StoredValues gives them, so a test can
// compare which values count as the font's own.
TTexts StoredPaths(TRdFont& font) {
    TTexts paths;
    for (const TPathValue& value : StoredValues(font))
        paths.push_back(value.Path);
    return paths;
}

TEST(RdFont, FollowsItsParentExceptInItsOwnValues) {
    TRdFont parent;
    TRdFont font;
    font.SetStyle({fsUnderline});
    font.AttachParentFont(&parent, true);
    EXPECT_TRUE(font.ParentFont());
    font.SetColor(clRed);
    // The underline set before the parent was attached is not listed; only the colour set
    // afterwards is.
    EXPECT_EQ(StoredPaths(font), TTexts{L"Color"});

    parent.SetColor(clBlue);
    parent.SetHeight(-30);
    parent.SetStyle({fsBold});
    parent.SetAntialiased(true);
    int changes = 0;
    // Counts notifications whatever their arguments are. The three inherited values together must
    // raise just one.
    font.OnChange = [&](auto&&...) { ++changes; };
    font.InheritParentValues();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(font.Color(), clRed);
    EXPECT_EQ(font.Height(), -30);
    // Styles are joined, not replaced: the parent's bold is added to the font's underline.
    EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_TRUE(font.Antialiased());

    // clDefault gives up the font's own colour, so the parent's blue shows at once without another
    // InheritParentValues.
    font.SetColor(clDefault);
    EXPECT_EQ(font.Color(), clBlue);
    EXPECT_TRUE(font.ParentFont());
}

TEST(RdFont, AnEqualValueBecomesItsOwnOnlyFromAForm) {
    TGraphicControl control(nullptr);
    const TFont parent;
    TRdFont font(&control);
    font.AttachParentFont(&parent, true);
    EXPECT_FALSE(font.ParentFont());
    // Setting the value that the parent already has does not make it the font's own, so nothing is
    // stored.
    font.SetHeight(parent.Height());
    EXPECT_EQ(StoredPaths(font), TTexts());

    // Puts the control into its reading state for the rest of the test. The same call now does
    // store the height, because a form that names a value means it.
    const TScopedMember reading(control.ComponentState(), TComponentFlag::csReading);
    font.SetHeight(parent.Height());
    // The handler adds to the answer with |=, so Height keeps its own yes while Name is stored on
    // request.
    font.OnQueryStored = [](TFontValue value, bool& stored) { stored |= value == TFontValue::Name; };
    EXPECT_EQ(StoredPaths(font), (TTexts{L"Height", L"Name"}));
}

TEST(RdFont, KeepsItsOpacityInTheColour) {
    TRdFont font;
    font.SetColor(clRed);
    font.SetAlpha(128);
    // 128 is 0x80 and goes into the top byte, above the red in the lowest byte.
    EXPECT_EQ(font.Color(), ToColor(0x800000FF));
    font.SetAlpha(255);
    // Full opacity is written without a top byte, so the plain colour constant compares equal
    // again. Zero opacity below turns the colour into clNone.
    EXPECT_EQ(font.Color(), clRed);
    font.SetAlpha(0);
    EXPECT_EQ(font.Alpha(), 0);
    EXPECT_EQ(font.Color(), clNone);
}

TEST(RdFont, StaysAntialiased) {
    TRdFont font;
    // Asks for the handle anew each time, since a changed font may have a different one.
    const auto quality = [&] { return DescribeObject<LOGFONTW>(font.Handle()).value().lfQuality; };
    font.SetAntialiased(true);
    font.SetHeight(-20);
    EXPECT_EQ(quality(), ANTIALIASED_QUALITY);
    const TFont plain;
    // Assigning an ordinary font must not switch antialiasing off; only SetAntialiased(false)
    // does.
    font.Assign(&plain);
    EXPECT_EQ(quality(), ANTIALIASED_QUALITY);
    font.SetAntialiased(false);
    EXPECT_EQ(quality(), DEFAULT_QUALITY);
}

TEST(RdFont, MeasuresAsACanvasDoesAfterEveryChange) {
    TRdFont font;
    const TMemoryDC dc;
    TCanvas canvas(dc.Handle());
    // The second height shows that measurements kept from the first are not used again.
    for (const int height : {-12, -40}) {
        font.SetHeight(height);
        canvas.Font().Assign(&font);
        EXPECT_EQ(font.FontHeight(), canvas.TextHeight(L"x"));
        TEXTMETRICW metrics{};
        GetTextMetricsW(canvas.Handle(), &metrics);
        EXPECT_EQ(font.FontTopLine(), metrics.tmInternalLeading);
        EXPECT_EQ(font.FontBaseLine(), metrics.tmDescent);
        EXPECT_EQ(font.TextWidth(L"Install Now"), canvas.TextWidth(L"Install Now"));
    }
}

TEST(RdFont, SizeOffsetsCountFromTheBaseHeight) {
    TRdFont font;
    font.SetSize(9);
    font.SetStyle({fsBold, fsItalic});
    // The result is the change in size: from 9 to 12 is 3.
    EXPECT_EQ(font.ApplySizeOffset(3), 3);
    // The offset counts from 9 again, not from 12, so the size becomes 10. Bold is in the mask but
    // not in the style and is cleared, underline is in both and is set, and italic lies outside
    // the mask and stays.
    font.ApplyFontChange({.SizeOffset = 1, .Style = TFontStyles{fsUnderline}, .StyleMask = {fsBold, fsUnderline}});
    EXPECT_EQ(font.Size(), 10);
    EXPECT_EQ(font.Style(), (TFontStyles{fsItalic, fsUnderline}));
    EXPECT_EQ(StoredPaths(font).back(), L"Height_Default");
    // Back from 10 to the base of 9, hence -1.
    EXPECT_EQ(font.ApplySizeOffset(0), -1);
}

} // namespace
} // namespace vexo
