#include "installer/forms/main_form.h"

#include "engine/system/com_apartment.h"
#include "installer/forms/notice_form.h"
#include "installer/frames/frame_fixture.h"
#include "installer/frames/welcome_frame.h"
#include "installer/language/language_names.h"
#include "skin/controls/rd_combo_box.h"
#include "skin/controls/rd_edit.h"
#include "skin/controls/rd_label.h"
#include "skin/controls/rd_panel.h"
#include "support/base_aids.h"
#include "support/installer_aids.h"
#include "ui/application.h"
#include "ui/controls/image.h"
#include "ui/controls/label.h"

#include <array>
#include <ranges>
#include <stdexcept>

namespace vexo {
namespace {

// The installer's window on a computer without the product.
class MainForm : public TFrameTest {
protected:
    MainForm() { Form.Hide(); }

    // With offers it first waits for them, as the installer does.
    TfrmKVRDownloader& Open(bool offers = false) {
        if (offers)
            Server.Call("publish_offers", "{}");
        Run.TemporaryPath = offers ? MakeScratchFolder() : L"";
        Window.reset();
        Window = MakeComponent<TfrmKVRDownloader>(&Application(), Run);
        Window->Show();
        return *Window;
    }

    template <typename T>
    T& Control(std::wstring_view name) const {
        return dynamic_cast<T&>(*Window->FindComponent(name));
    }

    int Top(std::wstring_view name) const { return Control<TControl>(name).Top(); }

    bool IsCentred(std::wstring_view name) const {
        const auto& control = Control<TControl>(name);
        return control.Left() == Window->Width() / 2 - control.Width() / 2;
    }

    void Choose(std::wstring_view language) const {
        Control<TRdComboBox>(L"Cbx_Language").Choose(static_cast<int>(LanguageIndex(language).value()));
    }

    TRunContext Run{.Settings = LoadSettings(), .EndProcess = [] { throw std::logic_error("the installer ended"); }};
    TComponentPtr<TfrmKVRDownloader> Window;
};

TEST_F(MainForm, TheFolderIsCheckedAfterTheFolderDialogEvenWhenItWasCancelled) {
    const TComApartment com;
    Open();
    ClickMouse(Control<TLabel>(L"lbl_Option"));
    auto& folder = Control<TRdEdit>(L"edtPath");
    auto& browse = Control<TRdImageButton>(L"btnBroswe");
    const std::wstring standard = folder.Text();
    const auto cancel = [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); };

    folder.SetText(L"C:\\Kept\\");
    auto watch = WhenShown(L"#32770", cancel);
    ClickMouse(browse);
    EXPECT_TRUE(Dealt(watch)) << "no folder dialog";
    EXPECT_EQ(folder.Text(), L"C:\\Kept\\");

    folder.SetText(L"Q:\\Elsewhere\\");
    watch = WhenShown(L"#32770", cancel);
    std::wstring warning;
    const auto answer = WhenShown(L"TForm_Notice", [&](HWND) {
        const TForm_Notice& notice = ShownNotice();
        warning = dynamic_cast<TRdLabel&>(*notice.FindComponent(L"lblStatusDes")).Caption();
        ClickMouse(dynamic_cast<TRdImageButton&>(*notice.FindComponent(L"ButtonOK")));
    });
    ClickMouse(browse);
    EXPECT_TRUE(Dealt(watch)) << "no folder dialog";
    EXPECT_TRUE(Dealt(answer)) << "no notice";
    EXPECT_EQ(warning, L"The installation directory you entered is invalid. Please re-enter.");
    EXPECT_EQ(folder.Text(), standard);
}

TEST_F(MainForm, ANoticeComesUpOverTheWindowUnlessThatIsMinimised) {
    Open();
    const auto centre = [](const TControl& control) {
        return control.BoundsRect().TopLeft() + TPoint(control.Width() / 2, control.Height() / 2);
    };
    const auto show = [&] {
        TPoint shown;
        const auto watch = WhenShown(L"TForm_Notice", [&](HWND) {
            const TForm_Notice& notice = ShownNotice();
            shown = centre(notice);
            ClickMouse(dynamic_cast<TControl&>(*notice.FindComponent(L"ButtonOK")));
        });
        ShowNotice(TLanguage(L"KVR"), {.Text = L"Look"});
        EXPECT_TRUE(Dealt(watch));
        return shown;
    };

    Window->SetBounds(30, 40, Window->Width(), Window->Height());
    EXPECT_EQ(show(), centre(*Window));
    ShowWindow(Window->Handle(), SW_MINIMIZE);
    EXPECT_NE(show(), centre(*Window));
}

TEST_F(MainForm, TheLicenceLinksLeadToTheSiteOfTheChosenLanguage) {
    Open();
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {L"English", L"https://www.vexo.localhost:8443"},       {L"Portuguese_BR", L"https://br.vexo.localhost:8443"},
        {L"Portuguese_PT", L"https://www.vexo.localhost:8443"}, {L"Japanese", L"https://jp.vexo.localhost:8443"},
        {L"Korean", L"https://www.vexo.localhost:8443"},
    };
    auto& licence = Control<TRdHtmLabel>(L"InstallLicense");
    for (const auto& [language, site] : cases) {
        Choose(language);
        EXPECT_EQ(FollowLink(licence, 0), site + L"/eula") << language;
        EXPECT_EQ(FollowLink(licence, 1), site + L"/privacy") << language;
    }
}

TEST_F(MainForm, ALanguageChangeSpeaksInTheNewWordsAndCentresThem) {
    Open();
    Choose(L"German");
    EXPECT_EQ(Control<TRdImageButton>(L"lbl_AgreenInstall").Caption(), L"Jetzt installieren");
    EXPECT_EQ(Control<TRdImageButton>(L"btnOptionInstall").Caption(), L"Jetzt installieren");
    EXPECT_EQ(Control<TLabel>(L"lbl_MainpgTitle").Caption(), L"Bereit zur Installation von Vexo Screen Recorder");
    EXPECT_EQ(Control<TRdHtmLabel>(L"InstallLicense").Caption(),
              L"Mit \"Jetzt installieren\" installieren Sie Vexo Screen Recorder und akzeptieren <a>Lizenzvertrag</a> "
              L"und <a>Datenschutzerklärung</a>.");
    for (const wchar_t* name : {L"lbl_Option", L"lbl_MainpgTitle", L"InstallLicense", L"lbl_AgreenInstall"})
        EXPECT_TRUE(IsCentred(name)) << name;
    EXPECT_EQ(Control<TRdImageButton>(L"BtnClose_DownloadPg").Hint(), L"Schließen");
    TScreenshot(Control<TControl>(L"PageNoteInstall")).Save(L"main_form_german");
}

TEST_F(MainForm, AButtonTooNarrowForItsCaptionShowsItAsAHint) {
    Open();
    auto& install = Control<TRdImageButton>(L"lbl_AgreenInstall");
    install.SetWidth(install.Font().TextWidth(L"Jetzt installieren") - 1);
    Choose(L"German");
    EXPECT_TRUE(install.ShowHint());
    EXPECT_EQ(install.Hint(), L"Jetzt installieren");
    EXPECT_FALSE(Control<TRdImageButton>(L"btnOptionInstall").ShowHint());

    Choose(L"English");
    EXPECT_FALSE(install.ShowHint());
    EXPECT_EQ(install.Hint(), L"");
}

TEST_F(MainForm, TheMainPageMakesRoomForWelcomeOffersOnlyWhenThereAreSome) {
    Open();
    EXPECT_EQ(
        (std::array{Top(L"Img_MainpgLogo1"), Top(L"lbl_MainpgTitle"), Top(L"lbl_AgreenInstall"), Top(L"lbl_Option")}),
        (std::array{90, 265, 418, 501}));
    EXPECT_FALSE(Control<TRdPanel>(L"RdPanel_Welcome").Visible());

    Open(true);
    EXPECT_EQ(
        (std::array{Top(L"Img_MainpgLogo1"), Top(L"lbl_MainpgTitle"), Top(L"lbl_AgreenInstall"), Top(L"lbl_Option")}),
        (std::array{78, 253, 361, 417}));
    const auto& welcome = Control<TRdPanel>(L"RdPanel_Welcome");
    EXPECT_TRUE(welcome.Visible());
    EXPECT_EQ(welcome.BoundsRect(), TRect(0, 480, 900, 600));

    // The offers follow the language, in the frame that is already there.
    Choose(L"Portuguese_BR");
    const auto frames = Window->Components() | std::views::transform([](TComponent* component) {
                            return dynamic_cast<TFrame_Welcome*>(component);
                        });
    const auto frame = std::ranges::find_if(frames, [](const TFrame_Welcome* found) { return found != nullptr; });
    ASSERT_NE(frame, frames.end());
    EXPECT_EQ((*frame)->Control<TRdLabel>(L"rdlbl_RecTitle").Caption(), L"Mais da Vexo (opcional)");
    EXPECT_EQ(FollowLink((*frame)->Control<TRdHtmLabel>(L"rdlbl_One"), 0), L"https://br.vexo.localhost:8443/vpn/eula");
    EXPECT_EQ(Control<TRdImageButton>(L"lbl_AgreenInstall").Caption(), L"Instalar agora");
    TScreenshot(Control<TControl>(L"PageNoteInstall")).Save(L"main_form_welcome_brazilian");
}

} // namespace
} // namespace vexo
