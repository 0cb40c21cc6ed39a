#include "installer/forms/main_form.h"

#include "offers/product_recommend.h"
#include "skin/controls/image_button.h"
#include "skin/controls/page_note.h"
#include "skin/controls/progress_bar.h"
#include "skin/controls/rd_combo_box.h"
#include "skin/controls/rd_edit.h"
#include "skin/controls/rd_label.h"
#include "skin/controls/rd_panel.h"
#include "skin/html/html_label.h"
#include "ui/controls/image.h"
#include "ui/controls/label.h"
#include "ui/controls/timer.h"
#include "ui/form_reader.h"
#include "ui/property.h"

namespace vexo {

TfrmKVRDownloader::TfrmKVRDownloader(TComponent* owner, const TRunContext& run) : TForm(owner), FRun(run) {
    LoadForm(*this, L"main_form");
}

TfrmKVRDownloader::~TfrmKVRDownloader() {
    // The slide threads reach into the animators, and the offer frames into the offer engine.
    FSlides.reset();
    DismantleWindow();
}

void TfrmKVRDownloader::WndProc(TMessage& message) {
    constexpr UINT kStartDownloadMessage = WM_USER + 1000;
    if (message.Msg == kStartDownloadMessage)
        StartConfigDownload();
    else
        TForm::WndProc(message);
}

const TPropertyTable& TfrmKVRDownloader::Properties() const {
    using T = TfrmKVRDownloader;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TfrmKVRDownloader", TForm::Properties())
        .Field(L"PageNoteInstall", &T::PageNoteInstall)
        .Field(L"PageTab_Main", &T::PageTab_Main)
        .Field(L"PageTab_Recom", &T::PageTab_Recom)
        .Field(L"PageTab_InstallOption", &T::PageTab_InstallOption)
        .Field(L"PageTab_Download", &T::PageTab_Download)
        .Field(L"PageTab_Finished", &T::PageTab_Finished)
        .Field(L"lblCaption", &T::lblCaption)
        .Field(L"Img_MainpgLogo1", &T::Img_MainpgLogo1)
        .Field(L"lbl_MainpgTitle", &T::lbl_MainpgTitle)
        .Field(L"InstallLicense", &T::InstallLicense)
        .Field(L"lbl_AgreenInstall", &T::lbl_AgreenInstall)
        .Field(L"lbl_Option", &T::lbl_Option)
        .Field(L"btnClose", &T::btnClose)
        .Field(L"Cbx_Language", &T::Cbx_Language)
        .Field(L"RdPanel_Welcome", &T::RdPanel_Welcome)
        .Field(L"Pnl_Rec", &T::Pnl_Rec)
        .Field(L"edtPath", &T::edtPath)
        .Field(L"btnBroswe", &T::btnBroswe)
        .Field(L"cbxCreateIcon", &T::cbxCreateIcon)
        .Field(L"cbxTaskbar", &T::cbxTaskbar)
        .Field(L"btnOptionInstall", &T::btnOptionInstall)
        .Field(L"BtnClose_Installpg", &T::BtnClose_Installpg)
        .Field(L"lblDownloadpgInstalling", &T::lblDownloadpgInstalling)
        .Field(L"imgProgress_DP", &T::imgProgress_DP)
        .Field(L"BtnClose_DownloadPg", &T::BtnClose_DownloadPg)
        .Field(L"Timer_InstallProgress", &T::Timer_InstallProgress)
        .Field(L"Image_FinishpgLogoOK", &T::Image_FinishpgLogoOK)
        .Field(L"Image_FinishpgLogoError", &T::Image_FinishpgLogoError)
        .Field(L"lbl_FinishpgTitle", &T::lbl_FinishpgTitle)
        .Field(L"lbl_FinishpgDes", &T::lbl_FinishpgDes)
        .Field(L"btnFinished", &T::btnFinished)
        .Field(L"Rdbtn_FinishpgClose", &T::Rdbtn_FinishpgClose)
        .Field(L"BtnClose_FinishPg", &T::BtnClose_FinishPg)
        .Handler(L"FormCreate", &T::FormCreate)
        .Handler(L"FormShow", &T::FormShow)
        .Handler(L"FormResize", &T::FormResize)
        .Handler(L"FormCloseQuery", &T::FormCloseQuery)
        .Handler(L"FormClose", &T::FormClose)
        .Handler(L"lbl_AgreenInstallClick", &T::lbl_AgreenInstallClick)
        .Handler(L"lbl_OptionClick", &T::ShowOptionsPage)
        .Handler(L"lbl_OptionpgBackClick", &T::ShowMainPage)
        .Handler(L"lbl_OptionMouseEnter", &T::lbl_OptionMouseEnter)
        .Handler(L"lbl_OptionMouseLeave", &T::lbl_OptionMouseLeave)
        .Handler(L"Cbx_LanguageChange", &T::Cbx_LanguageChange)
        .Handler(L"InstallLicenseLinkItems0Click", &T::InstallLicenseLinkItems0Click)
        .Handler(L"InstallLicenseLinkItems1Click", &T::InstallLicenseLinkItems1Click)
        .Handler(L"Image_coverMouseDown", &T::Drag)
        .Handler(L"edtPathKeyPress", &T::edtPathKeyPress)
        .Handler(L"edtPathChange", &T::edtPathChange)
        .Handler(L"btnBrosweClick", &T::btnBrosweClick)
        .Handler(L"cbxCreateIconClick", &T::LeavePathEdit)
        .Handler(L"cbxTaskbarClick", &T::LeavePathEdit)
        .Handler(L"Timer_InstallProgressTimer", &T::Timer_InstallProgressTimer)
        .Handler(L"btnFinishedClick", &T::btnFinishedClick)
        .Handler(L"Rdbtn_FinishpgCloseClick", &T::EndUnfinished)
        .Handler(L"btnCloseClick", &T::btnCloseClick)
        .Handler(L"btnMinClick", &T::btnMinClick)
        .Handler(L"btnMinMouseEnter", &T::btnMinMouseEnter);
    // clang-format on
    return table;
}

} // namespace vexo
