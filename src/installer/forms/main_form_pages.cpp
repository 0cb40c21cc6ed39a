// The main and options pages, and the texts of all pages.

#include "installer/forms/main_form.h"

#include "base/format.h"
#include "engine/system/shell_open.h"
#include "installer/forms/notice_form.h"
#include "installer/frames/welcome_frame.h"
#include "installer/language/language_names.h"
#include "offers/product_recommend.h"
#include "skin/controls/image_button.h"
#include "skin/controls/page_note.h"
#include "skin/controls/rd_combo_box.h"
#include "skin/controls/rd_panel.h"
#include "skin/html/html_label.h"
#include "ui/controls/image.h"
#include "ui/controls/label.h"

namespace vexo {
namespace {

constexpr TColor kLinkColor{0x8A8A8A};
constexpr TColor kHotLinkColor{0xD3D3D3};

struct TMainPageTops {
    int Logo;
    int Title;
    int InstallButton;
    int OptionsLink;
};

constexpr TMainPageTops kTopsAlone{90, 265, 418, 501};
constexpr TMainPageTops kTopsAboveOffers{78, 253, 361, 417};

int CaptionWidth(const TRdImageButton& button) {
    return button.Font().TextWidth(button.Caption());
}

} // namespace

void TfrmKVRDownloader::FormShow() {
    ShowWelcomeFrame();
    ShowMainPage();
}

void TfrmKVRDownloader::FormResize() {
    CenterHorizontally(*lbl_AgreenInstall);
}

void TfrmKVRDownloader::ShowMainPage() {
    // Offers that came after the window did have no frame, and get no room.
    const TMainPageTops& tops = FWelcomeFrame ? kTopsAboveOffers : kTopsAlone;
    Img_MainpgLogo1->SetTop(tops.Logo);
    lbl_MainpgTitle->SetTop(tops.Title);
    lbl_AgreenInstall->SetTop(tops.InstallButton);
    lbl_Option->SetTop(tops.OptionsLink);
    RdPanel_Welcome->SetVisible(FWelcomeFrame != nullptr);
    PageNoteInstall->SetActivePage(PageTab_Main);
}

void TfrmKVRDownloader::ShowOptionsPage() {
    cbxTaskbar->Show();
    lbl_AgreenInstall->SetEnabled(Enabled());
    PageNoteInstall->SetActivePage(PageTab_InstallOption);
}

void TfrmKVRDownloader::ShowWelcomeFrame() {
    if (FWelcomeFrame || !FOffers->HasWelcome())
        return;
    // Whatever the offers hold, the product itself must still install.
    Guarded([&] { FWelcomeFrame = &CreateWelcomeFrame(*this, *RdPanel_Welcome, *FOffers); });
}

void TfrmKVRDownloader::UseLanguage(std::wstring_view name) {
    FCurrentLanguage = name;
    FLanguage.LoadLanguage(name);
    FLanguage.TranslateComponent(*this);
    ApplyCaptions();
}

// Sets the texts that are put together from several, then the places that depend on a text's width.
void TfrmKVRDownloader::ApplyCaptions() {
    lblCaption->SetCaption(
        Format(FLanguage.ReadString(L"KVR_frmKVRDownloader", L"lblCaption.Caption", L"%s Installer"), kProductName));
    lbl_MainpgTitle->SetCaption(Format(Translate(L"M_MainpgTitle", L"Ready to install %s"), kProductName));
    btnOptionInstall->SetCaption(lbl_AgreenInstall->Caption());
    cbxTaskbar->SetCaption(Translate(L"M_cbxTaskbar", L"Pin to taskbar"));
    ShowPercent(0);
    for (TControl* closeButton : {BtnClose_Installpg, BtnClose_DownloadPg, BtnClose_FinishPg})
        closeButton->SetHint(btnClose->Hint());

    const std::wstring licence = Translate(
        L"M_License", L"By clicking %s1, you agree to install %s2 and accept its <a>EULA</a> & <a>Privacy Policy</a>.");
    const std::wstring button = Format(L"\"%s\"", lbl_AgreenInstall->Caption());
    InstallLicense->SetCaption(ReplaceAllText(ReplaceAllText(licence, L"%s1", button), L"%s2", kProductName));

    FitButtonsToCaptions();
    for (TControl* control :
         std::initializer_list<TControl*>{lbl_Option, lbl_MainpgTitle, InstallLicense, lbl_AgreenInstall, btnFinished})
        CenterHorizontally(*control);
}

void TfrmKVRDownloader::FitButtonsToCaptions() {
    for (TRdImageButton* checkBox : {cbxCreateIcon, cbxTaskbar})
        checkBox->SetWidth(CaptionWidth(*checkBox) + checkBox->TextOffset());
    for (TRdImageButton* button : {lbl_AgreenInstall, btnOptionInstall}) {
        const bool clipped = button->Width() < CaptionWidth(*button);
        button->SetHint(clipped ? button->Caption() : L"");
        button->SetShowHint(clipped);
    }
}

void TfrmKVRDownloader::CenterHorizontally(TControl& control) const {
    control.SetLeft(Width() / 2 - control.Width() / 2);
}

void TfrmKVRDownloader::Cbx_LanguageChange() {
    const auto index = static_cast<std::size_t>(Cbx_Language->ItemIndex());
    if (index >= LanguageItems().size())
        return;
    UseLanguage(LanguageItems()[index].Name);
    FOffers->SetLanguage(ToProductLanguageName(FCurrentLanguage));
    if (FWelcomeFrame)
        FWelcomeFrame->RefreshTexts();
}

void TfrmKVRDownloader::OpenWebPage(std::wstring_view path) const {
    ShellExecuteOpen(FRun.Settings.WebSite(FCurrentLanguage).append(path));
}

void TfrmKVRDownloader::lbl_OptionMouseEnter(TPersistent& sender) {
    dynamic_cast<TControl&>(sender).Font().SetColor(kHotLinkColor);
}

void TfrmKVRDownloader::lbl_OptionMouseLeave(TPersistent& sender) {
    dynamic_cast<TControl&>(sender).Font().SetColor(kLinkColor);
}

std::wstring TfrmKVRDownloader::Translate(std::wstring_view key, std::wstring_view fallback) const {
    return FLanguage.GetText(key, fallback);
}

void TfrmKVRDownloader::Warn(std::wstring text) const {
    ShowNotice(FLanguage, {.Icon = TNoticeIcon::Warning, .Text = std::move(text)});
}

} // namespace vexo
