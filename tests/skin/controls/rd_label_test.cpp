/*
 * Checks how a label sizes itself around its text, wraps and cuts it, offers the whole text as a
 * hint, and paints its colour, picture and state. Most expected sizes are computed from the
 * label's own font, so they hold for whatever font the system supplies. The last tests cover the
 * accelerator key that moves the focus to another control, and a plain label read from form text.
 */
#include "skin/controls/rd_label.h"

#include "skin/controls/transparent_label.h"
#include "support/skin_aids.h"
#include "ui/controls/edit.h"
#include "ui/form_reader.h"

namespace vexo {
namespace {

constexpr std::wstring_view kLongText = L"many many many many many many many many many many many many words";

class RdLabel : public TSkinTest {
protected:
    // Starts from the label's own hint, as HintShow may replace it. A refusal counts as no hint.
    std::wstring ShownHint() {
        THintInfo info{.HintStr = Label.Hint()};
        return Label.HintShow(info) ? info.HintStr : L"";
    }

    TRdLabel& Label = Add<TRdLabel>({100, 100, 200, 140});
    // Measured once and after Label exists, so a test that changes the font height cannot use it.
    const int LineHeight = Label.Font().FontHeight();
};

TEST_F(RdLabel, GrowsAwayFromTheEdgesThatItKeeps) {
    Label.SetCaption(L"a&b");
    // The ampersand is measured as ordinary text, since accelerators are off until a test turns
    // them on.
    EXPECT_EQ(Label.BoundsRect(), TRect::FromBounds(100, 100, Label.Font().TextWidth(L"a&b"), LineHeight));

    const TPoint corner = Label.BoundsRect().BottomRight();
    // Right alignment and bottom layout make the right and bottom edges the fixed ones, so new
    // text grows to the left and upwards.
    Label.SetAlignment(TAlignment::taRightJustify);
    Label.SetLayout(TTextLayout::tlBottom);
    Label.TextBorder().SetLeft(5);
    Label.SetCaption(L"longer\r\ntext");
    EXPECT_EQ(Label.BoundsRect().BottomRight(), corner);
    // The widest line plus the border of 5, and two lines for the line break.
    EXPECT_EQ(Label.BoundsRect().Size(), TSize(5 + Label.Font().TextWidth(L"longer"), 2 * LineHeight));

    Label.SetCaption(L"");
    EXPECT_EQ(Label.Height(), LineHeight);
}

TEST_F(RdLabel, WrapsWithinAFixedWidth) {
    Label.SetWordWrap(true);
    // An equal minimum and maximum pin the width, which leaves only the height to follow the text.
    Label.Constraints().SetMinWidth(120);
    Label.Constraints().SetMaxWidth(120);
    Label.SetCaption(kLongText);
    EXPECT_EQ(Label.Width(), 120);
    EXPECT_TRUE(Label.FoundTextWordBreak());
    EXPECT_GT(Label.FoundTextDrawLine(), 2);
    EXPECT_EQ(Label.Height(), Label.FoundTextDrawLine() * LineHeight);
    // The ink must reach into the last line, so the height is not merely reserved.
    EXPECT_GT(TScreenshot(Label).BoundsOutside(clWhite).bottom, Label.Height() - LineHeight);
}

TEST_F(RdLabel, ShowsWholeLinesAndHintsAtTheRest) {
    Label.SetAutoSize(false);
    // Room for 2.75 lines. With a line height of 16 that is 32 + 12 = 44 pixels, and the third
    // line must be left out rather than cut through.
    Label.SetBounds(100, 100, 100, 2 * LineHeight + LineHeight * 3 / 4);
    Label.SetWordWrap(true);
    Label.SetEllipsisPosition(TEllipsisPosition::epEndEllipsis);
    Label.SetAutoShowHint(true);
    Label.SetCaption(kLongText);
    for (const bool wrapChar : {true, false}) {
        Label.SetWrapChar(wrapChar);
        EXPECT_EQ(Label.FoundTextDrawLine(), 2);
        const int inkBottom = TScreenshot(Label).BoundsOutside(clWhite).bottom;
        EXPECT_GT(inkBottom, LineHeight);
        EXPECT_LE(inkBottom, 2 * LineHeight);
        EXPECT_EQ(ShownHint(), kLongText);
    }
    Label.SetCaption(L"short");
    Label.SetHint(L"own");
    // With automatic hints on, a text that fits gives no hint, not even the label's own.
    EXPECT_EQ(ShownHint(), L"");
}

TEST_F(RdLabel, TakesTheColourOfItsState) {
    // Underscores with an underline make solid strokes, which hold pixels of the exact font
    // colour.
    Label.SetCaption(L"___");
    Label.Font().SetStyle({TFontStyle::fsUnderline});
    Label.FontHoverColor = clRed;
    Label.FontDownColor = clBlue;
    Label.SetFontDisabledColor(clLime);
    const auto shows = [this](TColor color) { return TScreenshot(Label).Count(color) > 0; };

    MoveMouse(Label, {2, 2});
    EXPECT_TRUE(shows(clRed));
    PressMouse(Label, {2, 2});
    EXPECT_TRUE(shows(clBlue));
    // Outside the label, so neither the hover colour nor the pressed one may remain.
    ReleaseMouse(Label, {90, 90});
    EXPECT_TRUE(shows(clBlack));
    Label.SetEnabled(false);
    EXPECT_TRUE(shows(clLime));
}

TEST_F(RdLabel, PaintsItsColourAndItsPicture) {
    Label.SetCaption(L"   ");
    Label.SetColor(clYellow);
    // The label is transparent by default, so its colour stays unpainted until that is switched
    // off.
    EXPECT_EQ(TScreenshot(Label).Pixel(0, 0), clWhite);
    Label.SetTransparent(false);
    EXPECT_EQ(TScreenshot(Label).Pixel(0, 0), clYellow);

    Label.SetAutoSize(false);
    Label.SetBounds(100, 100, 100, 40);
    // Smaller than the label's 100 by 40: the picture reaches the bottom right corner and leaves
    // the top left to the colour.
    FillPicture(Label.BkgNormal(), clTeal, {90, 30});
    const TScreenshot opaque(Label);
    EXPECT_EQ(opaque.Pixel(99, 39), clTeal);
    EXPECT_EQ(opaque.Pixel(0, 0), clYellow);
    Label.SetColor(ToColor(0x80FFFF00));
    EXPECT_EQ(TScreenshot(Label).Pixel(0, 0), TScreenshot(Label).Pixel(99, 39));
    Label.BkgOption().SetEmpty(false);
    // Margins of a third of the picture: 90 / 3 = 30 and 30 / 3 = 10.
    EXPECT_EQ(TSize(Label.BkgOption().Right(), Label.BkgOption().Top()), TSize(30, 10));
}

TEST_F(RdLabel, ItsAcceleratorFocusesAnotherControl) {
    // Holds the focus first, so that the second field can have it only through the label.
    Add<TEdit>({0, 0, 50, 20}).SetFocus();
    TEdit& edit = Add<TEdit>({0, 30, 50, 50});
    Label.SetCaption(L"&Name");
    Label.SetFocusControl(&edit);
    EXPECT_FALSE(Label.DialogChar(L'n'));
    Label.SetShowAccelChar(true);
    EXPECT_TRUE(Label.DialogChar(L'n'));
    EXPECT_TRUE(edit.Focused());
    // The label must forget the destroyed control, or it would keep a dangling pointer.
    Form.Destroy(edit);
    EXPECT_EQ(Label.FocusControl(), nullptr);
}

TEST_F(RdLabel, APlainLabelOfAFormIsTransparentAndAntialiasedOnceByItsTag) {
    LoadFormText(Form, L"object Form: TForm\n object Title: TLabel\n Tag = 10086\n Caption = 'Title'\n Color = clRed\n"
                       L" end\nend");
    // The form text names TLabel, yet the reader creates a TTransparentLabel, which leaves its red
    // colour unpainted.
    auto& title = dynamic_cast<TTransparentLabel&>(*Form.FindComponent(L"Title"));
    EXPECT_EQ(TScreenshot(title).Count(clRed), 0);
    EXPECT_EQ(title.Font().Quality(), ANTIALIASED_QUALITY);
    // A quality set by hand must survive the next painting, so the tag may not be applied again.
    title.Font().SetQuality(DEFAULT_QUALITY);
    EXPECT_FALSE(TScreenshot(title).BoundsOutside(clWhite).IsEmpty());
    EXPECT_EQ(title.Font().Quality(), DEFAULT_QUALITY);
}

} // namespace
} // namespace vexo
