/*
 * Plays mouse and keyboard input to a live form and compares the events that its controls report,
 * in their order. Handlers made by Note add words to a shared log, Watch attaches them to the
 * mouse events of a control, and TakeLog returns the log and empties it, so each check sees only
 * what came after the previous one. Hint tests change the times in the application's policy, which
 * the fixture resets. Hints and their timeouts appear only while WaitFor handles messages.
 */
#include "ui/input.h"

#include "base/encoding.h"
#include "base/format.h"
#include "support/ui_aids.h"
#include "ui/application.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/list_box.h"
#include "ui/controls/paint_box.h"
#include "ui/controls/panel.h"
#include "ui/hint_window.h"
#include "ui/screen.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using namespace std::chrono_literals;

struct TClearPanel : TPanel {
    using TPanel::TPanel;

    // HTTRANSPARENT makes Windows look for another window of the same thread beneath this one.
    // Everything else is handled as in a normal panel.
    void WndProc(TMessage& message) override {
        if (message.Msg == WM_NCHITTEST)
            message.Result = HTTRANSPARENT;
        else
            TPanel::WndProc(message);
    }
};

class Input : public TUiTest {
protected:
    // The policy belongs to the application and would otherwise carry over into the next test.
    ~Input() override { Application().Hints().Policy = {}; }

    TNotifyEvent::THandler Note(const std::string& text) {
        // Copies text, because the argument is often a temporary that is gone when the event
        // comes.
        return [this, text](TPersistent&) { FLog += text + " "; };
    }

    void Watch(TControl& control, const std::string& name) {
        control.OnMouseEnter = Note(name + ".enter");
        control.OnMouseLeave = Note(name + ".leave");
        control.OnClick = Note(name + ".click");
        control.OnDblClick = Note(name + ".double");
        // Logs the point as the control receives it, which shows whether it was converted to the
        // control's own coordinates.
        control.OnMouseUp = [this, name](TPersistent&, TMouseButton, TShiftState, TPoint point) {
            FLog += name + ToUtf8(Format(L".up(%d,%d) ", point.x, point.y));
        };
    }

    std::string TakeLog() { return std::exchange(FLog, {}); }

    static std::wstring ShownHint() {
        const THintWindow* window = Application().Hints().HintWindow();
        // A window that exists but is hidden counts as no hint, whatever text it still holds.
        return window && IsWindowVisible(window->WindowHandle()) ? window->Text() : L"";
    }

private:
    std::string FLog;
};

TEST_F(Input, TheTopmostEnabledControlGetsTheClick) {
    auto& below = Add<TPaintBox>({0, 0, 100, 100});
    auto& above = Add<TPaintBox>({20, 20, 60, 60});
    Watch(below, "below");
    Watch(above, "above");

    DoubleClickMouse(Form, {25, 30});
    // The box starts at 20, 20, so the form's point 25, 30 is 5, 10 in it. The click comes before
    // the button's release is reported, and the second press gives a double click instead of
    // another click.
    EXPECT_EQ(TakeLog(), "above.enter above.click above.up(5,10) above.double above.up(5,10) ");
    ClickMouse(Form, {25, 30}, TMouseButton::mbMiddle);
    // Only the left button makes a click.
    EXPECT_EQ(TakeLog(), "above.up(5,10) ");
    above.SetEnabled(false);
    ClickMouse(Form, {25, 30});
    // A disabled control lets the mouse through to the one below, which starts at 0, 0 and so sees
    // the form's own coordinates.
    EXPECT_EQ(TakeLog(), "above.leave below.enter below.click below.up(25,30) ");
    MoveMouse(Form, {5, 5});
    MoveMouseAway();
    EXPECT_EQ(TakeLog(), "below.leave ");
}

TEST_F(Input, APressedControlHoldsTheMouse) {
    auto& box = Add<TPaintBox>({10, 10, 50, 50});
    auto& panel = Add<TPanel>({100, 10, 150, 50});
    Watch(box, "box");
    Watch(panel, "panel");

    PressMouse(box, {5, 5});
    ReleaseMouse(panel, {5, 5});
    // The box keeps the mouse while pressed and gets the release: 100 + 5 - 10 = 95 across. It
    // counts as left and gets no click, and panel hears nothing at all.
    EXPECT_EQ(TakeLog(), "box.enter box.leave box.up(95,5) ");
    EXPECT_EQ(GetCapture(), nullptr);

    PressMouse(panel, {5, 5});
    // Takes the mouse away in the middle of a press; the release is still reported, but it no
    // longer makes a click.
    ReleaseCapture();
    ReleaseMouse(panel, {5, 5});
    EXPECT_EQ(TakeLog(), "panel.enter panel.up(5,5) ");
}

TEST_F(Input, AClearWindowStillServesItsChildren) {
    auto& panel = Add<TClearPanel>({0, 0, 100, 100});
    auto& box = Add<TPaintBox>({0, 0, 40, 40}, &panel);
    box.OnClick = Note("box");
    panel.OnClick = Note("panel");
    Form.OnClick = Note("form");
    // This point lies on the box, which must be hit although its parent's window lets the mouse
    // through. The next one lies on the bare panel and so goes to the form.
    ClickMouse(panel, {10, 10});
    ClickMouse(panel, {70, 70});
    EXPECT_EQ(TakeLog(), "box form ");
}

TEST_F(Input, TheCursorIsThatOfTheControlUnlessTheScreenHasOne) {
    auto& box = Add<TPaintBox>({0, 0, 40, 40});
    MoveMouse(box, {5, 5});
    // The mouse does not move after this, so the new cursor has to appear at once.
    box.SetCursor(TCursor::crHandPoint);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    Screen().SetCursor(TCursor::crHourGlass);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    MoveMouse(Form, {200, 200});
    // With the screen's cursor gone, that of the control now under the mouse counts: the form's
    // arrow, not the box's hand.
    Screen().SetCursor(TCursor::crDefault);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(Input, TabWalksTheControlsThatCanTakeTheFocus) {
    auto& first = Add<TEdit>({0, 0, 100, 20});
    auto& panel = Add<TPanel>({0, 30, 200, 100});
    // Tab has to pass over this disabled edit.
    Add<TEdit>({0, 0, 100, 20}, &panel).SetEnabled(false);
    auto& inner = Add<TEdit>({0, 30, 100, 50}, &panel);
    first.OnEnter = Note("+first");
    first.OnExit = Note("-first");
    panel.OnEnter = Note("+panel");
    panel.OnExit = Note("-panel");
    inner.OnEnter = Note("+inner");
    inner.OnExit = Note("-inner");

    PressKey(VK_TAB);
    PressKey(VK_TAB);
    EXPECT_TRUE(inner.Focused());
    PressKey(VK_TAB);
    // A control is left before the next is entered. Parents are entered before their children and
    // left after them, and after the last control Tab returns to the first.
    EXPECT_EQ(TakeLog(), "+first -first +panel +inner -inner -panel +first ");

    inner.SetFocus();
    TakeLog();
    // Hiding the parent takes the focus from inner, and the form receives it.
    panel.Hide();
    EXPECT_EQ(TakeLog(), "-inner -panel ");
    EXPECT_TRUE(Form.Focused());
    // Nothing has hidden inner itself; a hidden parent is enough for a refusal.
    EXPECT_THROW(inner.SetFocus(), EInvalidOperation);
}

TEST_F(Input, AnEditFiltersKeysAndKeepsItsTextThroughANewWindow) {
    auto& edit = Add<TEdit>({0, 0, 100, 20});
    edit.OnKeyPress = [](TPersistent&, wchar_t& key) { key = key == L'*' ? 0 : key; };
    edit.OnChange = Note("change");
    edit.SetFocus();
    TypeText(L"a*\tЖ");
    // The handler swallows the asterisk by setting the key to 0, and the tab adds no character
    // either, so two changes are reported.
    EXPECT_EQ(edit.Text(), L"aЖ");
    EXPECT_EQ(TakeLog(), "change change ");

    // This setting needs a new window, which must take over the text and the focus without a
    // change event; the log further down holds only that of Clear.
    edit.SetAlignment(TAlignment::taCenter);
    EXPECT_EQ(edit.Text(), L"aЖ");
    EXPECT_TRUE(edit.Focused());
    edit.Clear();
    EXPECT_EQ(TakeLog(), "change ");
}

TEST_F(Input, ListsReportOnlyWhatTheUserChooses) {
    auto& list = Add<TListBox>({0, 50, 100, 200});
    list.SetItems({L"a", L"b", L"c"});
    list.SetItemHeight(24);
    list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    list.OnClick = Note("list");
    ClickMouse(list, {5, 30});
    // Rows are 24 high, so 30 falls in the second, from 24 to 47.
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.ItemAtPos({5, 71}), 2);
    // Three rows end at 3 * 24 = 72, the first position that belongs to no item.
    EXPECT_EQ(list.ItemAtPos({5, 72}), -1);
    // Looks at the chosen row, well to the right of its single letter.
    EXPECT_EQ(TScreenshot(list).Pixel(80, 38), ColorToRGB(clHighlight));

    auto& combo = Add<TComboBox>({0, 0, 100, 20});
    combo.OnChange = Note("combo");
    combo.SetItems(list.Items());
    // Text set by the program selects the matching item without an event, so the down key moves on
    // to the third.
    combo.SetText(L"b");
    combo.SetFocus();
    PressKey(VK_DOWN);
    combo.SetItem(2, L"translated");
    // The third item is the chosen one, so its new text shows at once, again without an event.
    EXPECT_EQ(combo.Text(), L"translated");
    EXPECT_EQ(TakeLog(), "list combo ");
    combo.SetItemIndex(3);
    // The last index is 2, so 3 leaves nothing chosen.
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(Input, AnExceptionEndsAtTheWindowProcedure) {
    std::string reported;
    // Takes the exceptions that would otherwise fail the test.
    Application().OnException = [&](const std::exception& error) { reported += error.what(); };
    Form.OnClick = [](TPersistent&) { throw Exception(L"failed"); };
    ClickMouse(Form);
    // EAbort ends the action silently and must not be reported.
    Form.OnClick = [](TPersistent&) { throw EAbort(); };
    ClickMouse(Form);
    EXPECT_EQ(reported, "failed");
}

TEST_F(Input, HintsFollowTheMouseWrapAndGoWithAClick) {
    // The long hide pause keeps a hint from timing out during the test, and the narrow width
    // forces the long one to wrap.
    Application().Hints().Policy = {.HintPause = 20ms, .HintHidePause = 1h, .MaxWidth = 100};
    Form.SetShowHint(true);
    auto& brief = Add<TPaintBox>({0, 0, 40, 40});
    auto& wordy = Add<TPaintBox>({50, 0, 90, 40});
    brief.SetHint(L"Close");
    // A disabled control must show its hint all the same.
    brief.SetEnabled(false);
    wordy.SetHint(L"A hint that is far too long to fit on one line");

    MoveMouse(brief, {5, 5});
    EXPECT_EQ(ShownHint(), L"");
    ASSERT_TRUE(WaitFor([] { return ShownHint() == L"Close"; }));
    THintWindow& window = *Application().Hints().HintWindow();
    const int oneLine = window.Height();

    MoveMouse(wordy, {5, 5});
    // A hint is already on show, so the next one follows at once, without waiting for the pause.
    EXPECT_EQ(ShownHint(), wordy.Hint());
    // The limit of 100 applies to the text; the other 10 leave room for the edges.
    EXPECT_LE(window.Width(), 110);
    EXPECT_GT(window.Height(), oneLine);
    EXPECT_TRUE(Form.Active());
    TScreenshot(window).Save(L"ui_hint");

    ClickMouse(wordy, {5, 5});
    EXPECT_EQ(ShownHint(), L"");
}

TEST_F(Input, AHintTimesOutAndEndsWithItsControl) {
    THints& hints = Application().Hints();
    hints.Policy = {.HintPause = 1ms, .HintHidePause = 50ms};
    auto& box = Add<TPaintBox>({0, 0, 40, 40});
    box.SetHint(L"Close");
    box.SetShowHint(true);
    MoveMouse(box, {5, 5});
    ASSERT_TRUE(WaitFor([] { return !ShownHint().empty(); }));
    ASSERT_TRUE(WaitFor([] { return ShownHint().empty(); }));
    // The control is still remembered after its hint has timed out, so its destruction has to
    // clear this pointer.
    EXPECT_EQ(hints.HintControl(), &box);
    Form.Destroy(box);
    EXPECT_EQ(hints.HintControl(), nullptr);
}

TEST(Accelerator, IsTheCharacterAfterASingleAmpersand) {
    // The doubled ampersand stands for a plain one and is skipped; the single one marks the O,
    // whatever its case.
    EXPECT_TRUE(IsAccel(L'o', L"Save && &Open"));
    EXPECT_FALSE(IsAccel(L'o', L"Save &&Open"));
    // Nothing follows the ampersand, so the search must stop at the end of the text.
    EXPECT_FALSE(IsAccel(L'o', L"Open&"));
    EXPECT_FALSE(IsAccel(L'o', L""));
}

} // namespace
} // namespace vexo
