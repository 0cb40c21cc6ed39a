/*
 * Checks how markup is broken into lines and where its pieces end up. Box widths are measured from
 * sample text in the same font, so the expected breaks do not hang on pixel numbers. Options stay
 * in force for the rest of a test, so later checks build on earlier settings, and Last keeps the
 * newest layout made by Shown for a look at its flags and anchors. The closing test feeds random
 * and extreme markup to both layout and drawing.
 */
#include "skin/html/markup_layout.h"

#include "base/text.h"
#include "skin/binding/rd_font.h"
#include "skin/html/markup_drawing.h"
#include "support/skin_aids.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/device_context.h"

#include <random>

namespace vexo {
namespace {

using enum TEllipsisPosition;

class MarkupLayout : public TSkinTest {
protected:
    // The defaults give more room than the short samples need, so nothing is cut or wrapped unless
    // a test narrows the box.
    TMarkupLayout LayOut(std::wstring_view markup, int width = 1000, int lines = 20) {
        return LayOutMarkup(markup, {width, lines * LineHeight}, Options);
    }

    // The lines, joined with "|", in a box that is just as wide as the sample.
    std::wstring Shown(std::wstring_view markup, std::wstring_view sample, int lines = 20) {
        Last = LayOut(markup, Font.TextWidth(sample), lines);
        TTexts texts;
        // A line without runs still adds an empty text, so two breaks in a row show up as "||".
        for (const TMarkupLine& line : Last.Lines) {
            texts.emplace_back();
            for (const TMarkupRun& run : line.Runs)
                texts.back() += run.Text;
        }
        return Join(texts, L"|");
    }

    // The last line must have at least one run, as back() on an empty vector is undefined.
    TRect LastRun(std::wstring_view markup) { return LayOut(markup).Lines.back().Runs.back().Rect; }

    // Must stay ahead of LineHeight and Options, which are initialised from it in the order of
    // declaration.
    TRdFont Font;
    const int LineHeight = Font.FontHeight();
    TMarkupOptions Options{.Font = TMarkupFont::Of(Font)};
    TMarkupLayout Last;
};

TEST_F(MarkupLayout, WrapsAtBlanksAndBetweenIdeographs) {
    // Digits usually share one width, so "00 00" has room for just two pairs. Both blanks before
    // 33 vanish at the break, and the anchor does not stop the line from going on.
    EXPECT_EQ(Shown(L"00 11 22  33 <a>44</a> 55", L"00 00"), L"00 11|22|33 44|55");
    EXPECT_EQ(Shown(L"00 <a>1111</a>", L"00 00"), L"00|1111");
    EXPECT_EQ(Shown(L"0<br><br>1 <br>", L"0"), L"0||1");
    EXPECT_FALSE(Last.OutOfRect);
    // Three ideographs would fit, but the full stop may not begin a line, so the third one moves
    // down with it.
    EXPECT_EQ(Shown(L"一二三。四", L"一二三"), L"一二|三。四");

    // A word wider than the box gets a line of its own and sticks out. With WrapChar it is split
    // instead, into 2, 2 and 1 digits.
    EXPECT_EQ(Shown(L"0 11111 2", L"00"), L"0|11111|2");
    EXPECT_TRUE(Last.OutOfRect);
    Options.WrapChar = true;
    EXPECT_EQ(Shown(L"0 11111 2", L"00"), L"0|11|11|1|2");
}

TEST_F(MarkupLayout, MeasuresLinesWithTheirSpacing) {
    // Empty markup still takes up the height of one line.
    EXPECT_EQ(LayOut(L"").Size, TSize(0, LineHeight));
    EXPECT_EQ(LayOut(L"one<z>two</z>").Size, TSize(Font.TextWidth(L"one"), LineHeight));
    // Raised and lowered script each add a quarter of the line height, rounded down: a height of
    // 15 would give 15 + 2 * 3 = 21.
    EXPECT_EQ(LayOut(L"x<sup>2</sup><sub>i</sub>").Size.cy, LineHeight + 2 * (LineHeight / 4));
    Options.LineSpacing = 8;
    // The first line takes its 3 from its break, the second the 8 from the options and the third
    // the 5 from its list item.
    EXPECT_EQ(LayOut(L"a<br linespace=3>b<br><li linespace=5>c").Size.cy, 3 * LineHeight + 3 + 8 + 5);
}

TEST_F(MarkupLayout, EndsTheLastLineInAnEllipsis) {
    Options.Ellipsis = epEndEllipsis;
    EXPECT_EQ(Shown(L"0<br>1<br>2", L"00000", 2), L"0|1...");
    EXPECT_TRUE(Last.OutOfRect);
    // The break at the end opens no third line that would count as cut.
    EXPECT_EQ(Shown(L"0<br>1<br>", L"00000", 2), L"0|1");
    EXPECT_FALSE(Last.OutOfRect);
    EXPECT_EQ(Shown(L"00 11 222222", L"00 00...", 1), L"00 11...");

    Options.WordWrap = false;
    // The cut falls inside the anchor, so text from two runs shares the line with the dots.
    EXPECT_EQ(Shown(L"00<a>111111</a>22", L"000..."), L"001...");
    EXPECT_TRUE(Last.OutOfRect);
    Options.Ellipsis = epPathEllipsis;
    // A path keeps what follows its last backslash and is shortened before it.
    EXPECT_EQ(Shown(L"000000\\1111\\22", L"00...\\00"), L"00...\\22");
}

TEST_F(MarkupLayout, KeepsAnchorsToTheirLines) {
    // The anchor may fill two lines, so its third word gives way to dots and the text after it
    // starts a new line. The anchor itself remembers its full text.
    EXPECT_EQ(Shown(L"<a maxline=2>0000 1111 2222</a>3", L"0000..."), L"0000|1111...|3");
    EXPECT_TRUE(Last.Content.Anchors[0].Cut);
    EXPECT_EQ(Last.Content.Anchors[0].Text, L"0000 1111 2222");
    EXPECT_EQ(Shown(L"<a maxline=2>0000 1111</a>", L"0000..."), L"0000|1111");
    EXPECT_FALSE(Last.Content.Anchors[0].Cut);
    // A maxline of 0 keeps the anchor on one line, though it is wider than the box.
    EXPECT_EQ(Shown(L"<a maxline=0>0000 1111</a> 2", L"0000"), L"0000 1111|2");
}

TEST_F(MarkupLayout, PlacesParagraphsIndentsAndLists) {
    const int width = Font.TextWidth(L"x");
    // The markup, then the left edge and the line number of its last run, which is the x in each
    // row. An ind shifts only its own line, while an of holds for the following lines until it is
    // closed. List levels are 12 pixels apart.
    const std::tuple<const wchar_t*, int, int> cases[] = {
        {L"<p align=center>x", (1000 - width) / 2, 0},
        {L"a<p align=\"right\">x", 1000 - width, 1},
        {L"<p align=center>a<p align=left>x", 0, 1},
        {L"<p align=right>a</p>x", 0, 1},
        {L"<p indent=\"30\">a<br>x", 30, 1},
        {L"a<ind x=\"50\">x", 50, 0},
        {L"a<ind x=\"50\">b<br>x", 0, 1},
        {L"a<of x=\"50\">b<br>x", 50, 1},
        {L"<of x=\"50\">b</of><br>x", 0, 1},
        {L"a<ul><l type=\"square\">b<l type=\"circle\">x", 12, 2},
        {L"<ul><ul><l type=\"square\">x", 24, 0},
        {L"<ul><li>a</li><li>x", 0, 1},
        {L"a<hr><img src=\"file.png\">x", 0, 1},
        {L"<img src=\"LSYS:a.txt\" align=\"top\">x", 32, 0},
    };
    for (const auto& [markup, left, line] : cases)
        EXPECT_EQ(LastRun(markup).TopLeft(), TPoint(left, line * LineHeight)) << std::wstring(markup);
    EXPECT_EQ(Shown(L"<ol><l>a<l>b</ol>", L"0000000000"), L"1. a|2. b");
}

TEST_F(MarkupLayout, HostileMarkupEndsWithinBounds) {
    const TTexts parts =
        Split(L"<a maxline=1>|<a maxline=-7>|<a>|</a>|<font size=2147483647>|<font size=-1>|</font>|<|>|<#|"
              L"<br linespace=2147483647>|<br linespace=-99>|<p indent=\"2147483647\">|</p>|<hr>|<ul>|"
              L"</ul>|<l>|<of x=\"-5\">|<of x=\"99999\">|<ind x=\"|<r angle=-2147483648>|<e>|<sup>|&|"
              L"<img src=\"SSYS:-9\">|<z>|</z>| |word|\t|\xD83D|\xD83D\xDE00|\\|unbreakablylongword",
              L'|');
    // A flood of tag openings, a word that offers no place to break, and null characters that a C
    // string would end at.
    TTexts texts{std::wstring(1'000'000, L'<'), std::wstring(40'000, L'W'), std::wstring(9, L'\0')};
    // Seeded by default, so each run tries the same texts and a failure can be repeated.
    std::minstd_rand random;
    while (texts.size() < 200) {
        texts.emplace_back();
        for (int count = 0; count < 12; ++count)
            texts.back() += parts[random() % parts.size()];
    }

    const TWindowDC screen;
    const TMemoryDC dc(screen.Handle(), {50, 50});
    TCanvas canvas(dc.Handle());
    for (const std::wstring& text : texts) {
        Options.WordWrap = random() % 4 != 0;
        Options.WrapChar = random() % 2 == 0;
        Options.Accelerators = random() % 2 == 0;
        // The negative spacing is far larger than a line, yet the total height must stay above
        // zero.
        Options.LineSpacing = random() % 2 == 0 ? 0 : -1000;
        Options.Ellipsis = static_cast<TEllipsisPosition>(random() % 4);
        for (const int width : {-10, 0, 50}) {
            const TMarkupLayout layout = LayOut(text, width);
            // No text may give more lines than it has characters, which keeps the work in
            // proportion to the input.
            ASSERT_LE(layout.Lines.size(), text.size());
            ASSERT_GE(layout.Size.cx, 0);
            ASSERT_GT(layout.Size.cy, 0);
            DrawMarkup(canvas, layout);
        }
    }
}

} // namespace
} // namespace vexo
