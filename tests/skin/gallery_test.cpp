#include "base/encoding.h"
#include "base/files.h"
#include "base/message_pump.h"
#include "support/base_aids.h"
#include "support/skin_aids.h"
#include "ui/form_reader.h"

namespace vexo {
namespace {

constexpr TColor kBackground{0x242424};

using Gallery = TSkinTest;

TComponentPtr<TForm> ShowGallery() {
    auto form = MakeComponent<TForm>(nullptr);
    LoadFormText(*form, DecodeTextFile(LoadFile(SourcePath(L"tests/skin/gallery.form")), kUtf8CodePage));
    form->Show();
    form->Update();
    return form;
}

TEST_F(Gallery, EveryControlShowsSomething) {
    const auto form = ShowGallery();
    MoveMouse(dynamic_cast<TControl&>(*form->FindComponent(L"btnHover")), {5, 5});
    TScreenshot(*form).Save(L"gallery");
    for (TControl* control : form->Controls())
        EXPECT_FALSE(TScreenshot(*control).BoundsOutside(kBackground).IsEmpty()) << control->Name();
}

TEST_F(Gallery, AHundredOfThemLeaveNoHandleBehind) {
    const auto handlesAfter = [](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            const auto form = ShowGallery();
            ProcessMessages();
        }
        ProcessMessages();
        return CountGuiHandles();
    };
    // Two rounds fill the caches that never give back. The first takes two of the scratch pictures, each a memory DC
    // with its bitmap, font, brush and pen. Under Wine the second still adds a DC, with its visible region, to the
    // cache behind GetDC and BeginPaint: Wine never frees those, and makes a new one while all the others are tied to
    // live windows, which the order of the round before decides.
    const TGuiHandles before = handlesAfter(2);
    EXPECT_EQ(handlesAfter(100), before);
}

} // namespace
} // namespace vexo
