#include "base/main_thread.h"
#include "installer/forms/notice_form.h"
#include "installer/language/language.h"
#include "skin/controls/image_button.h"
#include "skin/controls/rd_label.h"
#include "skin/controls/stretch_image.h"
#include "support/installer_aids.h"
#include "support/skin_aids.h"

#include <functional>

namespace vexo {
namespace {

class Notices : public TSkinTest {
protected:
    Notices() { German.LoadLanguage(L"German"); }

    // Shows the notice and, once it is up, lets `look` see it and then clicks `button`. Gives the answer.
    bool Show(const TNotice& notice, const wchar_t* button, const std::function<void(const TForm&)>& look = {}) {
        TMainThread::Post([=] {
            const TForm& form = ShownNotice();
            if (look)
                look(form);
            ClickMouse(Control<TRdImageButton>(form, button));
        });
        return ShowNotice(German, notice);
    }

    template <typename T>
    static T& Control(const TForm& form, std::wstring_view name) {
        return dynamic_cast<T&>(*form.FindComponent(name));
    }

    TLanguage German{L"KVR"};
};

TEST_F(Notices, OnlyYesAnswersYes) {
    struct TCase {
        TNoticeButtons Buttons;
        const wchar_t* Clicked;
        bool Answer;
    };
    const TCase cases[] = {
        {TNoticeButtons::YesNo, L"ButtonYes", true},
        {TNoticeButtons::YesNo, L"ButtonNO", false},
        {TNoticeButtons::YesNo, L"Btn_Close", false},
        {TNoticeButtons::OK, L"ButtonOK", false},
    };
    for (const TCase& test : cases) {
        const bool yesNo = test.Buttons == TNoticeButtons::YesNo;
        const auto look = [&](const TForm& form) {
            EXPECT_EQ(Control<TRdImageButton>(form, L"ButtonYes").Visible(), yesNo);
            EXPECT_EQ(Control<TRdImageButton>(form, L"ButtonNO").Visible(), yesNo);
            EXPECT_EQ(Control<TRdImageButton>(form, L"ButtonOK").Visible(), !yesNo);
        };
        EXPECT_EQ(Show({TNoticeIcon::Question, L"Sure?", test.Buttons}, test.Clicked, look), test.Answer)
            << test.Clicked;
    }
}

TEST_F(Notices, SpeakTheLanguageAndMakeRoomForALongTextEachTimeAnew) {
    TRect designed;
    Show({.Text = L"Short"}, L"ButtonOK", [&](const TForm& form) {
        designed = Control<TRdLabel>(form, L"lblStatusDes").BoundsRect();
        EXPECT_EQ(Control<TRdLabel>(form, L"lblStatusDes").Caption(), L"Short");
        EXPECT_EQ(Control<TRdImageButton>(form, L"ButtonOK").Caption(), L"OK");
        EXPECT_EQ(Control<TRdImageButton>(form, L"Btn_Close").Hint(), L"Schließen");
    });

    const TNotice roomy{TNoticeIcon::Question, L"Long", TNoticeButtons::YesNo, 20};
    for (int shown = 0; shown < 2; ++shown) {
        Show(roomy, L"ButtonNO", [&](const TForm& form) {
            const TRect text = Control<TRdLabel>(form, L"lblStatusDes").BoundsRect();
            EXPECT_EQ(text.top, designed.top - 20);
            EXPECT_EQ(text.Height(), designed.Height() + 40);
            EXPECT_EQ(Control<TRdImageButton>(form, L"ButtonYes").Caption(), L"Ja");
            EXPECT_EQ(Control<TRdImageButton>(form, L"ButtonNO").Caption(), L"Nein");
        });
    }
}

TEST_F(Notices, AreMovedByAnUnseenBorderOverTheirBackground) {
    Show({.Text = L"Short"}, L"ButtonOK", [&](const TForm& form) {
        auto& border = Control<TRdStretchImage>(form, L"Imgborder");
        EXPECT_EQ(border.Align(), TAlign::alClient);
        EXPECT_EQ(form.ControlAtPos({20, 150}, false), &border);
        EXPECT_TRUE(border.OnMouseDown);

        auto& background = Control<TRdImageButton>(form, L"Imagebg");
        const TScreenshot shown(background);
        border.SetVisible(false);
        EXPECT_EQ(TScreenshot(background), shown);
    });
}

} // namespace
} // namespace vexo
