/*
 * Drives a live form to check who owns a component, who hears of its end and what is left behind
 * afterwards. The tests build on the fixture's form and use TWatcher to record removals and to
 * step in just before a destruction. Deferred releases and timers get on only while messages are
 * handled, so those tests wait with WaitFor. The last test compares handle counts around repeated
 * use of a whole form.
 */
#include "ui/component.h"

#include "base/message_pump.h"
#include "support/ui_aids.h"
#include "ui/application.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/timer.h"
#include "ui/graphics/icon.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using namespace std::chrono_literals;

struct TWatcher : TComponent {
    using TComponent::TComponent;

    // Keeps only the address, which later serves for comparison and must not be dereferenced.
    void Notification(TComponent& removed) override { Removed.push_back(&removed); }
    // An exception from the handler passes through here, which is how a test makes Destroy fail.
    void BeforeDestruction() override { OnGoing(); }

    std::vector<TComponent*> Removed;
    TEvent<> OnGoing;
};

using Component = TUiTest;

TEST_F(Component, RemovalReachesSiblingsAndThoseWhoAsked) {
    auto& sibling = Form.Create<TWatcher>();
    auto& doomed = Form.Create<TWatcher>();
    TWatcher client(nullptr);
    TWatcher stranger(nullptr);
    doomed.FreeNotification(client);
    doomed.FreeNotification(stranger);
    // Withdraws the request just made, so stranger must hear nothing.
    stranger.RemoveFreeNotification(doomed);

    const std::vector<TComponent*> expected{&doomed};
    Form.Destroy(doomed);
    EXPECT_EQ(sibling.Removed, expected);
    EXPECT_EQ(client.Removed, expected);
    EXPECT_TRUE(stranger.Removed.empty());
    // The request is noted on both sides: client has to drop doomed as well, or it would keep a
    // pointer to a dead component.
    EXPECT_TRUE(client.FreeNotificationClients().empty());
    EXPECT_EQ(Form.Components(), std::vector<TComponent*>{&sibling});
}

TEST_F(Component, MayRefuseToBeDestroyed) {
    auto& busy = Form.Create<TWatcher>();
    busy.OnGoing = [] { throw EAbort(); };
    EXPECT_THROW(Form.Destroy(busy), EAbort);
    EXPECT_FALSE(busy.IsDestroying());
}

TEST_F(Component, IsReleasedAfterItsOwnEvent) {
    auto& panel = Add<TPanel>({0, 0, 50, 50});
    panel.OnClick = [&](TPersistent&) { Application().ReleaseLater(panel); };
    ClickMouse(panel);
    // The panel is still there for this second click, which queues it again; it must be destroyed
    // only once.
    ClickMouse(panel);
    EXPECT_EQ(Form.Controls().size(), 1u);

    auto& goneEarlier = Form.Create<TWatcher>();
    Application().ReleaseLater(goneEarlier);
    // Overtakes the queued release, which then has to be dropped instead of reaching a dead
    // component.
    Form.Destroy(goneEarlier);
    EXPECT_TRUE(WaitFor([&] { return Form.Controls().empty(); }));
    EXPECT_NE(Application().MouseControl(), &panel);
}

TEST_F(Component, AChildOutlivesItsParent) {
    auto& panel = Add<TPanel>({0, 0, 200, 50});
    auto& edit = Add<TEdit>({0, 0, 100, 20}, &panel);
    edit.SetFocus();
    TypeText(L"kept");

    // The form owns both controls and panel is merely the parent of edit, so edit loses its parent
    // and the focus but lives on.
    Form.Destroy(panel);
    EXPECT_EQ(edit.Parent(), nullptr);
    EXPECT_EQ(Form.ActiveControl(), nullptr);
    edit.SetParent(&Form);
    EXPECT_TRUE(IsWindowVisible(edit.WindowHandle()));
    EXPECT_EQ(edit.Text(), L"kept");
}

TEST_F(Component, ATimerTicksUntilItIsDisabled) {
    auto& timer = Form.Create<TTimer>();
    auto& slower = Form.Create<TTimer>();
    int ticks = 0;
    int slowTicks = 0;
    // Ticks 1 and 2 keep the timer enabled; the third yields false and stops it.
    timer.OnTimer = [&](TPersistent&) { timer.SetEnabled(++ticks < 3); };
    timer.SetInterval(10ms);
    ASSERT_TRUE(WaitFor([&] { return ticks == 3; }));

    slower.OnTimer = [&](TPersistent&) { ++slowTicks; };
    slower.SetInterval(30ms);
    ASSERT_TRUE(WaitFor([&] { return slowTicks == 2; }));
    // Two slow ticks leave time for several fast ones, so a timer that had gone on would show
    // here.
    EXPECT_EQ(ticks, 3);
}

TEST_F(Component, FormsLeaveNoHandlesBehind) {
    const auto useForm = [] {
        const auto form = MakeComponent<TForm>(nullptr);
        form->SetDoubleBuffered(true);
        auto& panel = form->Create<TPanel>();
        panel.SetParent(form.get());
        auto& label = form->Create<TLabel>();
        label.SetCaption(L"text");
        label.SetParent(&panel);
        form->Create<TEdit>().SetParent(form.get());
        form->Create<TComboBox>().SetParent(form.get());
        form->Create<TTimer>();
        form->Show();
        EXPECT_GT(label.Canvas().TextWidth(L"outside painting"), 0);
        TScreenshot{*form};
    };
    // An uncounted first round, so that things created once and then kept do not look like leaks.
    useForm();
    const TGuiHandles before = CountGuiHandles();
    for (int round = 0; round < 20; ++round)
        useForm();
    // Windows may keep a few DCs and fonts for later.
    EXPECT_LT(CountGuiHandles().Gdi, before.Gdi + 20);
    EXPECT_EQ(CountGuiHandles().User, before.User);
    EXPECT_EQ(CountGuiHandles().Windows, before.Windows);

    TFont font;
    const int withoutFont = CountGuiHandles().Gdi;
    font.Handle();
    EXPECT_EQ(CountGuiHandles().Gdi, withoutFont + 1);

    const int withoutIconOrMenu = CountGuiHandles().User;
    // LoadIconW returns a shared icon, while CopyIcon makes one of our own; that copy and the menu
    // are the two extra objects.
    const TIconHandle icon(CopyIcon(LoadIconW(nullptr, IDI_APPLICATION)));
    const TUniqueHandle<HMENU, DestroyMenu> menu(CreatePopupMenu());
    EXPECT_EQ(CountGuiHandles().User, withoutIconOrMenu + 2);
}

} // namespace
} // namespace vexo
