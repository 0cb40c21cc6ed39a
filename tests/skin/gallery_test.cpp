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
    // The first few make what is made only once, such as the scratch pictures.
    const TGuiHandles before = handlesAfter(10);
    EXPECT_EQ(handlesAfter(100), before);
}

} // namespace
} // namespace vexo
