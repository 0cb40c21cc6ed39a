/*
 * Drives a drop-down box with simulated mouse, keys and window messages and checks what its closed
 * face, its open list and its scroll bar show and report. The fixture reads the box from form
 * text, adds 34 items and selects the first, then keeps references to the face, the list and the
 * bar. Its tests start with the list closed and mostly open it by a click on the face. The last
 * test checks the placement of the list as plain arithmetic, without a window.
 */
#include "skin/controls/rd_combo_box.h"
#include "support/skin_aids.h"
#include "ui/form_reader.h"

#include <functional>
#include <string>

namespace vexo {
namespace {

constexpr int kRow = 24;
constexpr TColor kAccent = ToColor(0xF1526C);
constexpr std::wstring_view kLongText = L"A text that is far too long for so narrow a list";

// ItemHeight and ItemHotBgColor repeat kRow and kAccent, so they have to change together.
constexpr std::wstring_view kForm = LR"(object Form: TForm
  Color = $242424
  object Combo: TRdComboBox
    Left = 20
    Top = 10
    Width = 130
    Height = 30
    ItemHeight = 24
    ShowHint = True
    Font.Height = -13
    Font.Color = $C6B7B9
    Color = $352B2C
    BorderColor = $604E50
    ItemHotBgColor = $F1526C
    Background.Resource = 'combo_normal'
    BackgroundHot.Resource = 'combo_over'
    BackgroundClick.Resource = 'combo_down'
    BackgroundOption.Left = 6
    BackgroundOption.Right = 20
    VScrollBar.AllSkinImage.ScrollBg.Resource = 'scroll_track'
    VScrollBar.AllSkinImage.TrackCenter.Resource = 'scroll_thumb'
    VScrollBar.AllSkinImage.TrackCenterHot.Resource = 'scroll_thumb_over'
    VScrollBar.AllSkinImage.ScrollBg_Option.Top = 6
    VScrollBar.AllSkinImage.ScrollBg_Option.Bottom = 6
    VScrollBar.AllSkinImage.Track_Option.Top = 6
    VScrollBar.AllSkinImage.Track_Option.Bottom = 6
  end
end)";

// With 34 items and 8 visible rows the last top index is 34 - 8 = 26, which the scrolling tests
// expect.
TRdComboBox& LoadCombo(TForm& form) {
    LoadFormText(form, kForm);
    auto& combo = dynamic_cast<TRdComboBox&>(*form.FindComponent(L"Combo"));
    for (int index = 0; index < 34; ++index)
        combo.AddItem(L"Item " + std::to_wstring(index));
    combo.SetItemIndex(0);
    return combo;
}

class ComboBox : public TSkinTest {
protected:
    ComboBox() {
        // Attached after LoadCombo has selected item 0, so that selection is not counted.
        Combo.OnChange = [this](TPersistent&) { ++Changes; };
    }

    // The list must be closed on entry, because a click on the face of an open box closes it.
    void Open() {
        ClickMouse(Face);
        ASSERT_TRUE(Combo.DroppedDown());
    }

    // The middle of a visible row, counted from the top of the list and not from item 0: row 3
    // lies at y = 3 * 24 + 12 = 84.
    static TPoint Row(int row) { return {30, row * kRow + kRow / 2}; }
    // Through the queue, as the open list watches it.
    void Post(UINT message, WPARAM wParam) { PostMessageW(Form.Handle(), message, wParam, 0); }

    // Declared before the references below, which are initialised through it.
    TRdComboBox& Combo = LoadCombo(Form);
    TRdComboBoxPanel& Face = Combo.Panel();
    TRdComboBoxList& List = Combo.ListForm().ListBox();
    TRdScrollBarEx& Bar = Combo.VScrollBar().Bar();
    int Changes = 0;
};

TEST_F(ComboBox, OpensBelowItsFaceHighlightsUnderTheMouseAndChoosesByClick) {
    Open();
    EXPECT_EQ(Combo.ListForm().BoundsRect(), TRect(Face.ClientToScreen({0, kRow}), TSize(130, 8 * kRow + 2)));
    EXPECT_EQ(List.ClientWidth(), 130 - 2 - 8);
    MoveMouse(List, Row(3));
    const TScreenshot shot(List);
    EXPECT_EQ(shot.Pixel(1, Row(3).y), kAccent);
    // The highlight follows the mouse and not the selection: item 0 is still selected but has the
    // plain colour, up to the last of the 120 columns.
    EXPECT_EQ(shot.Pixel(119, Row(0).y), Combo.Color());
    EXPECT_EQ(Combo.ItemIndex(), 0);

    ClickMouse(List, Row(3));
    EXPECT_FALSE(Combo.DroppedDown());
    EXPECT_EQ(Combo.Text(), L"Item 3");
    EXPECT_EQ(Changes, 1);
}

TEST_F(ComboBox, ScrollsByWheelAndByThumbAndOpensAtItsSelection) {
    Open();
    Post(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
    // The wheel message was posted, so it takes effect only once the queue is pumped.
    ASSERT_TRUE(WaitFor([&] { return List.TopIndex() > 0; }));
    EXPECT_EQ(Bar.Position(), List.TopIndex());

    PressMouse(Bar, {4, Bar.PartRect(TScrollBarPos::spTrack).top + 5});
    // Far below the end of the bar, so the position stops at its last value.
    ReleaseMouse(Bar, {4, 250});
    EXPECT_EQ(List.TopIndex(), 26);
    EXPECT_TRUE(List.Focused());
    // The top row is now item 26, so visible row 7 is item 26 + 7 = 33.
    ClickMouse(List, Row(7));
    EXPECT_EQ(Combo.ItemIndex(), 33);
    Open();
    EXPECT_EQ(Bar.Position(), 26);
}

TEST_F(ComboBox, IsReachedOpenedSteeredAndClosedByKeys) {
    Form.SelectNext(true);
    ASSERT_TRUE(Combo.Focused());
    // On a closed box the key selects the next item without opening the list. This is the first of
    // the two changes counted below; End makes the second and Return adds none.
    PressKey(VK_DOWN);
    EXPECT_EQ(Combo.ItemIndex(), 1);
    PressKey(VK_F4);
    ASSERT_TRUE(List.Focused());
    PressKey(VK_END);
    EXPECT_EQ(Combo.ItemIndex(), 33);
    EXPECT_EQ(Bar.Position(), 26);
    PressKey(VK_RETURN);
    EXPECT_FALSE(Combo.DroppedDown());
    EXPECT_EQ(Changes, 2);
}

TEST_F(ComboBox, ClosesWithoutAChoice) {
    int closes = 0;
    Combo.OnCloseUp = [&](TPersistent&) { ++closes; };
    // A way must leave the box enabled and visible, since the loop opens it again by a click. That
    // is why disabling and hiding are undone at once.
    const std::function<void()> ways[] = {
        [&] { ClickMouse(Face); },
        [&] {
            ClickMouse(Face, {5, 5}, TMouseButton::mbRight);
        },
        [&] { PressKey(VK_ESCAPE); },
        [&] {
            // The point lies right of both the box and its list, which end at x = 150 on the form.
            MoveMouse(Form, {300, 200}), Post(WM_MBUTTONDOWN, 0);
        },
        [&] { Form.Perform(WM_ACTIVATEAPP, TRUE), Form.Perform(WM_ACTIVATEAPP, FALSE); },
        [&] { Combo.SetEnabled(false), Combo.SetEnabled(true); },
        [&] { Combo.Hide(), Combo.Show(); },
    };
    for (int expected = 1; const auto& close : ways) {
        Open();
        close();
        // One way posts its message, so the closing may come late. The number printed on failure
        // tells which way it was, counted from 1.
        ASSERT_TRUE(WaitFor([&] { return !Combo.DroppedDown(); })) << expected;
        EXPECT_EQ(closes, expected++);
    }
    EXPECT_EQ(Changes, 0);
}

TEST_F(ComboBox, ShortListHasNoScrollBarAndTheWheelClosesIt) {
    Open();
    // Closed by call so that the click in Open opens it again, now with a list that had a scroll
    // bar before.
    Combo.ShowDropDown(false);
    Combo.SetItems({L"One", L"Two"});
    Open();
    EXPECT_EQ(Combo.ListForm().Height(), 2 * kRow + 2);
    EXPECT_FALSE(Combo.VScrollBar().Visible());
    EXPECT_EQ(List.ClientWidth(), 128);
    Post(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
    EXPECT_TRUE(WaitFor([&] { return !Combo.DroppedDown(); }));
}

TEST_F(ComboBox, FaceShowsItsState) {
    FillPicture(Combo.Background, clNavy);
    FillPicture(Combo.BackgroundHot, clGreen);
    FillPicture(Combo.BackgroundClick, clMaroon);
    FillPicture(Combo.BackgroundDisable, clOlive);
    const auto ground = [&] { return TScreenshot(Face).Pixel(2, 2); };
    EXPECT_EQ(ground(), clNavy);
    MoveMouse(Face, {5, 5});
    EXPECT_EQ(ground(), clGreen);
    Open();
    EXPECT_EQ(ground(), clMaroon);
    Combo.SetEnabled(false);
    EXPECT_EQ(ground(), clOlive);
    // The face takes the lowest 24 pixels of the control, and the form shows through above it.
    EXPECT_EQ(TScreenshot(Combo).BoundsOutside(Form.Color()), TRect(0, Combo.Height() - kRow, 130, Combo.Height()));

    // A solid block glyph gives pixels of the pure hint colour to count. The hint stays away until
    // no item is selected.
    Combo.SetTextHint(L"\u2588");
    Combo.SetFontHintColor(clRed);
    EXPECT_EQ(TScreenshot(Face).Count(clRed), 0);
    Combo.SetItemIndex(-1);
    EXPECT_GT(TScreenshot(Face).Count(clRed), 0);
}

TEST_F(ComboBox, TextThatIsCutShortBecomesAHintOrWidensTheBox) {
    Combo.SetItem(1, kLongText);
    Open();
    MoveMouse(List, Row(1));
    EXPECT_EQ(List.Hint(), kLongText);
    MoveMouse(List, Row(2));
    EXPECT_EQ(List.Hint(), L"");

    THintInfo info;
    EXPECT_FALSE(Face.HintShow(info));
    ClickMouse(List, Row(1));
    EXPECT_TRUE(Face.HintShow(info));
    EXPECT_EQ(info.HintStr, kLongText);
    Combo.SetAutoSize(true);
    EXPECT_EQ(Face.Width(), Face.TextWidth(kLongText) + 5 + 20 + 8);
}

TEST_F(ComboBox, MayBeDestroyedWhileOpen) {
    Open();
    // Fetched beforehand, because Combo and the references taken from it dangle after Destroy.
    const HWND list = Combo.ListForm().Handle();
    Form.Destroy(Combo);
    EXPECT_FALSE(IsWindow(list));
    EXPECT_TRUE(Form.Controls().empty());
}

TEST(DropDownBounds, PrefersTheFormAndStaysOnTheMonitor) {
    const TRect monitor(0, 0, 800, 600);
    // The cases in order: below the face if that fits the form (120 + 200 = 320 is within 400);
    // above it if only that fits (320 + 200 = 520 is not, 300 - 200 = 100 is); below it again if
    // neither fits the form but the monitor has room; moved up to end at 600 if the monitor has
    // none; cut to the monitor's height if taller than it.
    const struct {
        int FaceTop, Height;
        TRect Form;
        int Top, Bottom;
    } cases[] = {
        {100, 200, {0, 0, 400, 400}, 120, 320},  {300, 200, {0, 0, 400, 400}, 100, 300},
        {100, 200, {0, 50, 400, 200}, 120, 320}, {500, 200, {0, 450, 400, 700}, 400, 600},
        {100, 900, {0, 0, 400, 400}, 0, 600},
    };
    for (const auto& [faceTop, height, form, top, bottom] : cases)
        EXPECT_EQ(DropDownBounds({130, height}, {10, faceTop, 140, faceTop + 20}, form, monitor),
                  TRect(10, top, 140, bottom));
}

} // namespace
} // namespace vexo
