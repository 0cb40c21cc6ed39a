/*
 * Moves and clicks a simulated mouse over a label that shows markup with links, and reads back its
 * log, hints, size and pixels. The fixture's caption has three anchors but only two link items,
 * which are matched by position, so the third anchor has none. Label and items write to the same
 * log, which shows who was called first. Points are worked out from the current layout, so they
 * stay right after a change of alignment, caption or size.
 */
#include "skin/html/html_label.h"

#include "skin/html/markup_layout.h"
#include "support/skin_aids.h"
#include "ui/form_reader.h"
#include "ui/screen.h"

namespace vexo {
namespace {

class HtmlLabel : public TSkinTest {
protected:
    HtmlLabel() {
        Label.SetCaption(L"Accept <a href=\"http://x/\">the EULA</a> & <a title=T>Privacy</a> <a>unbound</a>");
        // Records whether the label already knows the clicked link item while its own event runs.
        Label.OnClick = [this](TPersistent&) { Log += Label.ClickedLink() ? L"(link)" : L"(text)"; };
        for (const wchar_t* name : {L"first", L"second"}) {
            TRdHtmLabelLink& link = Label.LinkItems().Add();
            link.Name = name;
            // The cast to a reference also checks that the sender is the item and not the label,
            // as it would throw otherwise.
            link.OnClick = [this](TPersistent& sender) { Log += dynamic_cast<TRdHtmLabelLink&>(sender).Name; };
        }
    }

    // Three pixels in from the corner, to be clearly inside the anchor's box. Asks for the layout
    // anew on each call.
    TPoint On(int anchor) const { return Label.TextLayout().AnchorRect(anchor).TopLeft() + TPoint(3, 3); }

    // The mouse has to move first, because the hint depends on the link under it. A refused hint
    // counts as an empty one.
    std::wstring HintAt(TPoint point) {
        MoveMouse(Label, point);
        THintInfo info{.HintStr = Label.Hint()};
        return Label.HintShow(info) ? info.HintStr : L"";
    }

    TRdHtmLabel& Label = Add<TRdHtmLabel>({10, 10, 390, 70});
    std::wstring Log;
};

TEST_F(HtmlLabel, EachLinkFiresItsOwnItemAfterTheLabel) {
    // Centred at the bottom, the text leaves the top left corner free, so the click at (2, 2)
    // meets no link.
    Label.SetAlignment(TAlignment::taCenter);
    Label.SetLayout(TTextLayout::tlBottom);
    EXPECT_TRUE(TScreenshot(Label).BoundsOutside(clWhite).Contains(On(0) + TPoint(0, 4)));
    for (const TPoint point : {On(1), On(0), On(2), TPoint(2, 2)})
        ClickMouse(Label, point);
    // In click order: the second link, the first, the anchor without an item, and the empty
    // corner. The last two both count as plain text.
    EXPECT_EQ(Log, L"(link)second(link)first(text)(text)");
    EXPECT_EQ(Label.ClickedLink(), nullptr);
    EXPECT_EQ(Label.GetAnchorAt(On(0))->Href, L"http://x/");
    // An anchor without href reports its title in Href.
    EXPECT_EQ(Label.GetAnchorAt(On(1))->Href, L"T");

    Log.clear();
    // Pressing on one link and releasing on another is a click on the label but on neither link.
    // The right button adds nothing to the log.
    PressMouse(Label, On(0));
    ReleaseMouse(Label, On(1));
    ClickMouse(Label, On(0), TMouseButton::mbRight);
    EXPECT_EQ(Log, L"(text)");
}

TEST_F(HtmlLabel, HoverChangesFontAndCursorUntilTheMouseLeaves) {
    Label.LinkItems()[0].FontHover().SetColor(clRed);
    Label.LinkItems()[0].Cursor = TCursor::crHandPoint;
    // Taken after the hover settings are made but before the mouse enters, so equality later on
    // means that no trace of the hover is left.
    const TScreenshot before(Label);
    MoveMouse(Label, On(0));
    EXPECT_GT(TScreenshot(Label).Count(clRed), 0);
    EXPECT_EQ(Screen().Cursor(), TCursor::crHandPoint);
    MoveMouse(Label, On(1));
    EXPECT_EQ(TScreenshot(Label), before);
    EXPECT_EQ(Screen().Cursor(), TCursor::crDefault);

    MoveMouse(Label, On(0));
    MoveMouseAway();
    EXPECT_EQ(Screen().Cursor(), TCursor::crDefault);
    MoveMouse(Label, On(0));
    // The label goes while its link is under the mouse, and the hand cursor must not outlive it.
    Form.Destroy(Label);
    EXPECT_EQ(Screen().Cursor(), TCursor::crDefault);
}

TEST_F(HtmlLabel, LinkFontsFollowTheLabelInWhatTheyDoNotSet) {
    TRdHtmLabelLink& link = Label.LinkItems()[0];
    link.Font().SetColor(clBlue);
    Label.Font().SetColor(clGreen);
    Label.Font().SetHeight(-20);
    // Blue comes from the link's own font, which set it, and the height of -20 from the label,
    // since the link set none. The underline is assigned nowhere here and so is a default.
    EXPECT_EQ(link.FontHover().Color(), clBlue);
    EXPECT_EQ(link.FontHover().Height(), -20);
    EXPECT_EQ(link.FontHover().Style(), TFontStyles{TFontStyle::fsUnderline});
    EXPECT_EQ(Label.LinkItems()[1].Font().Color(), clGreen);
}

TEST_F(HtmlLabel, HintsComeFromTheLinkOrFromCutText) {
    Label.SetAutoShowHint(true);
    Label.LinkItems()[0].Hint = L"terms";
    Label.LinkItems()[1].AutoShowHint = true;
    EXPECT_EQ(HintAt(On(0)), L"terms");
    // This link may show its text as a hint, but only when the text is cut, and here it fits.
    EXPECT_EQ(HintAt(On(1)), L"");

    Label.SetCaption(L"<a>a</a> <a>many many many many many many words</a>");
    Label.SetWidth(100);
    // At a fixed width in a label of 100 pixels the link's text is cut, so the hint gives it in
    // full.
    Label.LinkItems()[1].SetFixedWidth(true);
    EXPECT_EQ(HintAt(On(1)), L"many many many many many many words");

    Label.SetCaption(L"<b>many</b> many many many many many words");
    Label.SetWordWrap(false);
    Label.SetEllipsisPosition(TEllipsisPosition::epEndEllipsis);
    EXPECT_TRUE(Label.FoundTextOutOfRect());
    // The hint is the plain text, without the tags of the caption.
    EXPECT_EQ(HintAt({2, 2}), L"many many many many many many words");
}

TEST_F(HtmlLabel, SizesItselfToItsLines) {
    const int lineHeight = Label.Font().FontHeight();
    Label.SetCaption(L"one\r\ntwo words");
    // A line break in the caption is stored as a tag, while Lines still splits there.
    EXPECT_EQ(Label.Caption(), L"one<BR>two words");
    EXPECT_EQ(Label.Lines(), (TStringList{L"one", L"two words"}));
    const TSize size(Label.Font().TextWidth(L"two words"), 2 * lineHeight);
    EXPECT_EQ(Label.MeasureHtml(300), size);

    Label.SetAlignment(TAlignment::taRightJustify);
    Label.SetAutoSize(true);
    // With right alignment the right edge stays at 390, and the left edge moves to fit the new
    // width.
    EXPECT_EQ(Label.BoundsRect(), TRect({390 - size.cx, 10}, size));
    EXPECT_FALSE(Label.FoundTextOutOfRect());

    // Equal limits pin the width one pixel below what "two words" needs. It breaks in two, which
    // with "one" makes three lines, and each of them carries the spacing of 8.
    Label.Constraints().SetMinWidth(size.cx - 1);
    Label.Constraints().SetMaxWidth(size.cx - 1);
    Label.SetLineSpacing(8);
    EXPECT_EQ(Label.BoundsRect().Size(), TSize(size.cx - 1, 3 * (lineHeight + 8)));
}

TEST_F(HtmlLabel, DrawsEveryTagFromFormText) {
    Label.Hide();
    Form.SetBounds(0, 0, 520, 480);
    // Several tags have a colour of their own, so that counting pixels shows whether they were
    // drawn: cream for the link's background, yellow for the font's, aqua for the span, maroon and
    // navy for list items.
    LoadFormText(Form, LR"(object Form: TForm
  object Tags: TRdHtmLabel
    Align = alClient
    Font.Name = 'Segoe UI'
    Font.Height = -15
    LinkItems = <
      item
        Font.Color = clBlue
        ColorBg = clCream
      end>
    Lines.Strings = (
      '<body bgcolor=#FFFFFF bgcolorto=#D0E0F0 dir="V"><b>bold</b> <i>italic</i> <u>under</u> <s>struck</s> <e>eror</e>'
      '<hi>selected</hi> <blink>gone</blink><z>hidden</z> <shad>shadow</shad> H<sub>2</sub>O x<sup>2</sup> <a>link</a>'
      '<font face="Courier New" size=5 color=green bgcolor=#FFFF00>font</font> &lt;&euro;&amp;&copy;&gt; <#1>'
      '<span style="background-color:#00FFFF">span</span><ind x="100">indent <r angle=15>turned</r><hr color=#ff00ff>'
      '<p align=center bgcolor=#FFC080>centre</p><p align=right bgcolor=lime bgcolorto=white>right</p>top<ul>'
      '<l>dot<l type="square" color=maroon>square<ul><l>inner<l type="circle" color=navy>circle</ul></ul><ol><l>one<l>two</ol>'
      '<img src="SSYS:a.txt">small <img src="LSYS:C:\" align="middle">large'
      'term<of x="80">a hanging text that is long enough to wrap, so that its second line starts as far in as its first</of>')
  end
end)");
    const TScreenshot shot(Form);
    shot.Save(L"html_label");
    // The last colour is the #FFC080 of the centred paragraph with its bytes turned round, as a
    // TColor has red in the lowest byte.
    for (const TColor color : {clBlue, clCream, clRed, clYellow, clAqua, clMaroon, clNavy, ToColor(0x80C0FF)})
        EXPECT_GT(shot.Count(color), 0) << std::hex << color;
    // Only the horizontal rule is magenta, so 520 pixels are a single row across the whole width
    // of the form.
    EXPECT_EQ(shot.Count(clFuchsia), 520);
}

} // namespace
} // namespace vexo
