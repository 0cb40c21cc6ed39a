/*
 * Checks a skinned edit field by its pixels, its font and its focus as text, mouse, focus, error
 * mode and enabled state change. The fixture gives it a large black font and side margins of 10,
 * and most tests fill its pictures with plain colours so that one pixel tells the state. The tests
 * with real pictures compare whole screenshots, to find remains of earlier painting and
 * differences between a painted copy and the window.
 */
#include "skin/controls/rd_edit.h"

#include "skin/binding/parent_background.h"
#include "support/skin_aids.h"
#include "ui/form_reader.h"
#include "ui/graphics/bitmap.h"

namespace vexo {
namespace {

constexpr TPoint kInside(100, 5);

class Edit : public TSkinTest {
protected:
    Edit() {
        Field.FontNormal().SetHeight(-20);
        Field.FontNormal().SetColor(clBlack);
        Field.SetTextLeftMargin(10);
        Field.SetTextRightMargin(10);
    }

    // The picture must be the same in the margin and behind the text.
    TColor Ground() {
        // The first point lies in the left margin, the second in the text area well to the right
        // of a short text.
        const TScreenshot shot(Field);
        EXPECT_EQ(shot.Pixel(1, 1), shot.Pixel(250, 20));
        return shot.Pixel(1, 1);
    }

    void UseRealPictures() {
        Form.SetColor(RgbColor(30, 34, 50));
        Field.SetColor(clNone);
        Field.FontNormal().SetColor(clWhite);
        Field.ImageNormal().LoadFromResource(L"edit_normal");
        Field.ImageSelected().LoadFromResource(L"edit_selected");
        Field.ImageOption().SetMargins(6, 10, 6, 10);
    }

    TRdEdit& Field = Add<TRdEdit>(TRect::FromBounds(20, 20, 300, 40));
};

TEST_F(Edit, EachStateHasItsPicture) {
    FillPicture(Field.ImageNormal(), clYellow);
    // Only the normal picture is filled so far, and the error state falls back to it.
    Field.SetErrorMode(true);
    EXPECT_EQ(Ground(), clYellow);
    Field.SetErrorMode(false);
    FillPicture(Field.ImageEmpty(), clAqua);
    FillPicture(Field.ImageOver(), clLime);
    FillPicture(Field.ImageSelected(), clBlue);
    FillPicture(Field.ImageError(), clFuchsia);
    FillPicture(Field.ImageDisabled(), clOlive);

    // From here on each step adds a state that outranks the one before: empty, normal, hover,
    // error, focus, disabled. The earlier states stay set, so the order of the steps is the order
    // of precedence.
    EXPECT_EQ(Ground(), clAqua);
    Field.SetText(L"a");
    EXPECT_EQ(Ground(), clYellow);
    MoveMouse(Field, kInside);
    EXPECT_EQ(Ground(), clLime);
    Field.SetErrorMode(true);
    EXPECT_EQ(Ground(), clFuchsia);
    ClickMouse(Field, kInside);
    EXPECT_EQ(Ground(), clBlue);
    Field.SetEnabled(false);
    EXPECT_EQ(Ground(), clOlive);
}

TEST_F(Edit, TheLineIsCentredBetweenTheMarginsWhichStillTakeTheMouse) {
    // The client area in coordinates of the whole field, which lies at (20, 20) on the form. It is
    // smaller than the field because the margins are outside it.
    const auto textArea = [&] {
        return Field.ClientRect().Moved(Field.ClientOrigin() - Form.ClientToScreen({20, 20}));
    };
    // Centring moves the top edge alone, while the bottom stays at the field's edge. A font height
    // of 24 would give a top of (40 - 24) / 2 = 8.
    EXPECT_EQ(textArea(), TRect(10, (40 - Field.Font().FontHeight()) / 2, 290, 40));
    Field.SetBounds(20, 20, 200, 80);
    Field.FontNormal().SetHeight(-10);
    EXPECT_EQ(textArea(), TRect(10, (80 - Field.Font().FontHeight()) / 2, 190, 80));

    Field.SetText(L"H");
    EXPECT_NEAR(TScreenshot(Field).BoundsOutside(clWhite).left, 11, 1);

    // Negative client coordinates hit the margin above and left of the line.
    ClickMouse(Field, {-5, -5});
    EXPECT_TRUE(Field.Focused());
}

TEST_F(Edit, TheHintShowsOnlyWhileEmptyUnfocusedAndFreeOfErrors) {
    const auto showsHint = [&] { return TScreenshot(Field).Count(clGray) > 20; };
    Field.SetTextHint(L"Hill Hill Hill");
    EXPECT_TRUE(showsHint());
    Field.SetFocus();
    EXPECT_FALSE(showsHint());
    Field.Defocus();
    EXPECT_TRUE(showsHint());
    // A blank leaves no ink but still counts as text, so the hint must go.
    Field.SetText(L" ");
    EXPECT_FALSE(showsHint());
    Field.Clear();
    EXPECT_TRUE(showsHint());
    Field.SetErrorMode(true);
    EXPECT_FALSE(showsHint());
}

TEST_F(Edit, TheFontFollowsTheStateWithoutCountingAsAChange) {
    Field.SetText(L"Hill Hill");
    // Set after the text, so that from here on any change event fails the test.
    Field.OnChange = [](TPersistent&) { ADD_FAILURE(); };
    Field.SetErrorMode(true);
    EXPECT_GT(TScreenshot(Field).Count(clRed), 20);
    // The error font is in use now: it must take over the new height and keep its own red.
    Field.FontNormal().SetHeight(-24);
    EXPECT_EQ(Field.Font().Height(), -24);
    EXPECT_EQ(Field.Font().Color(), clRed);

    // Error mode is still on, so this also shows that the disabled font outranks the error font.
    Field.SetEnabled(false);
    EXPECT_EQ(Field.Font().Color(), clGray);
    Field.FontDisabled().SetColor(clTeal);
    EXPECT_GT(TScreenshot(Field).Count(clTeal), 20);
}

TEST_F(Edit, DisabledItNeitherKeepsNorTakesTheFocus) {
    Field.SetFocus();
    Field.SetEnabled(false);
    EXPECT_FALSE(Field.Focused());
    ClickMouse(Field, kInside);
    EXPECT_FALSE(Field.Focused());
    // Calls the system directly instead of the field's own SetFocus; typed text must still not
    // arrive.
    SetFocus(Field.Handle());
    TypeText(L"x");
    EXPECT_EQ(Field.Text(), L"");
}

TEST_F(Edit, TypingSelectingAndDeletingLeaveNoTraces) {
    UseRealPictures();
    Field.SetText(L"C:\\Program Files");
    const TScreenshot before(Field);
    before.Save(L"edit_idle");
    EXPECT_EQ(before.Pixel(0, 0), Form.Color());
    int changes = 0;
    Field.OnChange = [&](TPersistent&) { ++changes; };

    Field.SetFocus();
    PressKey(VK_END);
    TypeText(L"\\Vexo");
    TScreenshot(Field).Save(L"edit_typed");
    Field.SetSelection(3, 7);
    TScreenshot(Field).Save(L"edit_selected");
    EXPECT_GT(TScreenshot(Field).Count(ToColor(GetSysColor(COLOR_HIGHLIGHT))), 100);
    // Drops the selection and puts the caret at the end. Otherwise the first backspace would
    // delete the selected text instead of the last character.
    PressKey(VK_END);
    TypeText(L"\b\b\b\b\b");
    // A blinking caret could make the two screenshots differ.
    HideCaret(Field.Handle());
    const TScreenshot edited(Field);
    edited.Save(L"edit_deleted");
    // Everything painted step by step so far must equal one full repaint.
    Field.Repaint();
    EXPECT_TRUE(TScreenshot(Field) == edited);

    Field.Defocus();
    // Five typed characters and five backspaces; selecting and moving the caret add nothing.
    EXPECT_EQ(changes, 10);
    EXPECT_TRUE(TScreenshot(Field) == before);
}

TEST_F(Edit, ACopyLooksLikeTheWindow) {
    UseRealPictures();
    Field.SetText(L"Hill");
    const TScreenshot shot(Field);
    TBitmap painted(shot.Size(), TPixelFormat::pf24bit);
    TBitmap printed(shot.Size(), TPixelFormat::pf24bit);
    PaintWindowedControlTo(Field, painted.Canvas().Handle());
    // The margins lie outside the client area, so the non-client part has to be printed too.
    Field.Perform(WM_PRINT, ToWParam(printed.Canvas().Handle()), PRF_NONCLIENT | PRF_CLIENT);

    for (TBitmap* copy : {&painted, &printed}) {
        int differences = 0;
        for (int y = 0; y < copy->Height(); ++y) {
            for (int x = 0; x < copy->Width(); ++x)
                differences += copy->Canvas().Pixel(x, y) != shot.Pixel(x, y);
        }
        EXPECT_EQ(differences, 0);
    }
}

TEST_F(Edit, IsReadFromAForm) {
    LoadFormText(Form, LR"(object frm: TForm
      object edt: TRdEdit
        Top = 100
        Enabled = False
        FontDisabled.Color = clTeal
        FontNormal.Height = -30
        Text = 'Hill'
      end
    end)");
    auto& read = dynamic_cast<TRdEdit&>(*Form.FindComponent(L"edt"));
    // The height comes from FontNormal although the disabled font, with its own colour, is in use.
    EXPECT_EQ(read.Font().Height(), -30);
    EXPECT_GT(TScreenshot(read).Count(clTeal), 20);

    FillPicture(read.ImageNormal(), clYellow, {30, 60});
    // Sets the margins to a third of the picture: 30 / 3 = 10 at the sides, 60 / 3 = 20 above and
    // below.
    read.ImageOption().SetEmpty(false);
    EXPECT_EQ(read.ImageOption().Grid(), (TNineGrid{10, 20, 10, 20}));
}

} // namespace
} // namespace vexo
