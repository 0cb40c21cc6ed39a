// From "Install Now" through the offer pages and the download to the end of the setup.

#include "installer/forms/main_form.h"

#include "base/files.h"
#include "base/main_thread.h"
#include "base/message_pump.h"
#include "base/program.h"
#include "engine/system/campaign_tag.h"
#include "installer/flow/install_verdict.h"
#include "installer/flow/progress_rules.h"
#include "installer/flow/setup_command.h"
#include "installer/flow/setup_process.h"
#include "installer/frames/offer_page_frame.h"
#include "offers/product_recommend.h"
#include "skin/controls/image_button.h"
#include "skin/controls/page_note.h"
#include "skin/controls/progress_bar.h"
#include "skin/controls/rd_combo_box.h"
#include "skin/controls/rd_label.h"
#include "skin/controls/rd_panel.h"
#include "ui/application.h"
#include "ui/controls/timer.h"

#include <utility>

namespace vexo {

void TfrmKVRDownloader::lbl_AgreenInstallClick() {
    const TPageTab* page = PageNoteInstall->ActivePage();
    if (page == PageTab_Main) {
        ValidateMainPath();
    } else if (page == PageTab_InstallOption) {
        btnOptionInstall->SetEnabled(false);
        ValidateOptionPath();
        btnOptionInstall->SetEnabled(true);
    } else if (page == PageTab_Finished) {
        FinishInstall();
    }
}

void TfrmKVRDownloader::StartInstall() {
    Guarded([&] { FOffers->PostWelcomeStat(false); });
    ShowNextOffer();
}

void TfrmKVRDownloader::ShowNextOffer() {
    while (const TInstallingRec* page = FOffers->NextInstallingRec()) {
        // A page that cannot be made is passed over.
        TOfferPageFrame* frame = nullptr;
        Guarded([&] { frame = CreateOfferPageFrame(*this, *Pnl_Rec, *FOffers, btnClose, *page); });
        if (!frame)
            continue;
        frame->OnCloseClick = [this](TPersistent&) { btnCloseClick(); };
        frame->OnPageDone = [this](bool accepted) { OfferPageDone(accepted); };
        PageNoteInstall->SetActivePage(PageTab_Recom);
        return;
    }
    ShowDownloadPage();
}

void TfrmKVRDownloader::OfferPageDone(bool accepted) {
    if (accepted)
        ShowDownloadPage();
    else
        ShowNextOffer();
}

void TfrmKVRDownloader::ShowDownloadPage() {
    Cbx_Language->Hide();
    SaveUserConfig(Choices());
    FSlides.emplace(*this, FLanguage);
    PageNoteInstall->SetActivePage(PageTab_Download);
    // A local setup runs for a long time, which is no thing to do inside a button's click.
    TMainThread::Post([this] { StartConfigDownload(); });
}

// Also reached by a window message, which may come again at any time: there is only one install a run.
void TfrmKVRDownloader::StartConfigDownload() {
    if (std::exchange(FInstallStarted, true))
        return;
    ForceDirectories(FInstallPath);
    imgProgress_DP->SetPosition(0);
    PageNoteInstall->SetActivePage(PageTab_Download);
    if (FLocalSetupMode) {
        RunLocalSetup();
        return;
    }
    FDownload.emplace(FRun.Settings, FDownloadPath);
    FDownload->OnProgress = [this](double percentDone) { PackageDownloadProgress(percentDone); };
    FDownload->OnDone = [this](bool mayRun) { TMainThread::Post([this, mayRun] { PackageDownloadDone(mayRun); }); };
    FDownload->StartConfigDownload();
}

void TfrmKVRDownloader::PackageDownloadProgress(double percentDone) {
    ShowProgress(DownloadPosition(percentDone), DownloadPercent(percentDone));
}

// The message loop would swallow what this throws, and leave the download page standing for ever.
void TfrmKVRDownloader::PackageDownloadDone(bool mayRun) {
    if (!mayRun || !Guarded([&] { RunDownloadedSetup(); }))
        ShowFinishFailure();
}

void TfrmKVRDownloader::RunDownloadedSetup() {
    AnimateProgressTo(kDownloadEndPosition);
    if (FCancelled)
        return;
    WriteAffInfo(FInsurParam, ProgramPath(), {.Root = HKEY_LOCAL_MACHINE, .Path = kProductKey}, FInstallPathLocked);
    const bool success =
        RunSetup([&] { SynWaitForProcessEndShellExecute(FDownload->SetupPath(), DownloadedSetupSwitches(Choices())); });
    if (success)
        FDownload->DeleteDownloadedFiles();
    ShowVerdict(success);
}

void TfrmKVRDownloader::RunLocalSetup() {
    const std::wstring switches = LocalSetupSwitches(Choices(), FInsurParam);
    ShowVerdict(RunSetup([&] {
        if (!RunProcessAndWait(FSourceFile, switches, false))
            SynWaitForProcessEndShellExecute(FSourceFile, switches);
    }));
}

// Keeps the bar moving while the setup runs, and tells whether it installed the product.
bool TfrmKVRDownloader::RunSetup(const std::function<void()>& runAndWait) {
    BtnClose_DownloadPg->SetEnabled(false);
    const TInstallVerdict verdict;
    Timer_InstallProgress->SetEnabled(true);
    runAndWait();
    Timer_InstallProgress->SetEnabled(false);

    const int end = imgProgress_DP->Max();
    AnimateProgressTo(end);
    ShowProgress(end, 100);
    Update();
    return verdict.IsInstallFinished();
}

void TfrmKVRDownloader::Timer_InstallProgressTimer() {
    Timer_InstallProgress->SetInterval(InstallTickInterval(imgProgress_DP->Position()));
    AdvanceProgress(kInstallTickStep);
}

void TfrmKVRDownloader::AnimateProgressTo(int target) {
    constexpr std::chrono::milliseconds kStepTime{3};
    const TBarMove move = PlanBarMove(imgProgress_DP->Position(), target, imgProgress_DP->Width());
    for (int step = 0; step < move.Steps && !FCancelled; ++step) {
        AdvanceProgress(move.Increment);
        ProcessMessages();
        PumpFor(kStepTime);
    }
}

void TfrmKVRDownloader::AdvanceProgress(int step) {
    const int position = std::min(imgProgress_DP->Position() + step, imgProgress_DP->Max());
    ShowProgress(position, position * 100 / imgProgress_DP->Max());
}

void TfrmKVRDownloader::ShowProgress(int position, int percent) {
    imgProgress_DP->SetPosition(position);
    ShowPercent(percent);
    FTaskbar.SetTaskbarProgress(position, imgProgress_DP->Max());
}

void TfrmKVRDownloader::ShowPercent(int percent) {
    lblDownloadpgInstalling->SetCaption(
        ProgressLabel(FCurrentLanguage, Translate(L"M_DownloadpgInstall", L"Installing"), percent));
}

} // namespace vexo
