// Leaving before the end.

#include "installer/forms/main_form.h"

#include "base/format.h"
#include "base/program.h"
#include "installer/flow/shell.h"
#include "installer/forms/notice_form.h"
#include "offers/product_recommend.h"
#include "skin/controls/page_note.h"
#include "ui/application.h"
#include "ui/controls/timer.h"

namespace vexo {

void TfrmKVRDownloader::btnCloseClick() {
    Application().Hints().HideHint();
    const TPageTab* page = PageNoteInstall->ActivePage();
    if (page == PageTab_Finished)
        FinishInstall();
    else if (page == PageTab_Download)
        lbl_DownloadpgCancelClick();
    else if (ConfirmCancel(L"Are you sure you want to cancel the installation of %s?"))
        CancelBeforeDownload();
}

// This request is the system's, as for Alt+F4 or logging off, and gets no question.
void TfrmKVRDownloader::FormCloseQuery() {
    if (PageNoteInstall->ActivePage() == PageTab_Finished)
        FinishInstall();
}

void TfrmKVRDownloader::lbl_DownloadpgCancelClick() {
    if (!FDownload)
        return;
    FDownload->Pause();
    if (ConfirmCancel(L"Are you sure to cancel the installation of %s?"))
        EndUnfinished();
    else
        FDownload->Resume();
}

// Without a translation the two pages word the question a little differently.
bool TfrmKVRDownloader::ConfirmCancel(std::wstring_view fallback) {
    RestoreMainWindow();
    const std::wstring question = Translate(L"M_AreSure", fallback);
    return ShowNotice(FLanguage, {TNoticeIcon::Question, Format(question, kProductName), TNoticeButtons::YesNo});
}

// Offers that are on show are reported first, and the offer engine then has the process ended.
void TfrmKVRDownloader::CancelBeforeDownload() {
    FCancelled = true;
    Hide();
    LeaveWayBack();

    // A server that never answers must not keep a hidden installer alive.
    auto& limit = Create<TTimer>();
    limit.SetInterval(kLongestStatisticsPost);
    limit.OnTimer = [this](TPersistent&) { FRun.EndProcess(); };

    const TPageTab* page = PageNoteInstall->ActivePage();
    if (page == PageTab_Recom)
        FOffers->PostInstallingStat(true);
    else if (page == PageTab_Main && FWelcomeFrame)
        FOffers->PostWelcomeStat(true);
    else
        FRun.EndProcess();
}

// What the user needs to try again: the choices made so far, and a shortcut to the installer.
void TfrmKVRDownloader::LeaveWayBack() const {
    SaveUserConfig(Choices());
    if (!FLocalSetupMode)
        CreateShortcut(InstallerShortcutPath(), ProgramPath());
}

void TfrmKVRDownloader::EndUnfinished() {
    LeaveWayBack();
    FRun.EndProcess();
}

void TfrmKVRDownloader::btnMinClick() {
    Application().Minimize();
}

void TfrmKVRDownloader::btnMinMouseEnter() {
    SetFocus();
}

void TfrmKVRDownloader::RestoreMainWindow() {
    Application().Restore();
    ForceForegroundWindow(Handle());
}

} // namespace vexo
