// The finish page, and what happens when the user leaves it.

#include "installer/forms/main_form.h"

#include "base/files.h"
#include "base/format.h"
#include "engine/system/desktop_shell.h"
#include "installer/flow/shell.h"
#include "installer/language/language_names.h"
#include "offers/product_recommend.h"
#include "skin/controls/image_button.h"
#include "skin/controls/page_note.h"
#include "skin/controls/rd_label.h"
#include "ui/controls/image.h"
#include "ui/controls/label.h"

namespace vexo {

void TfrmKVRDownloader::ShowVerdict(bool success) {
    if (FCancelled)
        return;
    if (success)
        ShowFinishSuccess();
    else
        ShowFinishFailure();
}

void TfrmKVRDownloader::ShowFinishSuccess() {
    const std::wstring run = Translate(L"M_FinishpgSuccRun", L"Run Now");
    btnFinished->SetCaption(run);
    Image_FinishpgLogoOK->Show();
    ShowFinishPage(*btnFinished, Translate(L"M_FinishpgSuccTitle", L"Installation Completed!"),
                   Format(Translate(L"M_FinishpgSuccDes", L"Click %s to enjoy yourself."), Format(L"\"%s\"", run)));
}

void TfrmKVRDownloader::ShowFinishFailure() {
    Rdbtn_FinishpgClose->SetCaption(btnClose->Hint());
    Image_FinishpgLogoError->Show();
    ShowFinishPage(*Rdbtn_FinishpgClose, Translate(L"M_FinishpgFailTitle", L"Installation Failed!"),
                   Translate(L"M_FinishpgFailDes", L"Please try again later,or contact our technical support."));
}

void TfrmKVRDownloader::ShowFinishPage(TRdImageButton& button, std::wstring_view title, std::wstring_view description) {
    FSlides.reset();
    lbl_FinishpgTitle->SetCaption(title);
    lbl_FinishpgDes->SetCaption(description);
    CenterHorizontally(*lbl_FinishpgTitle);
    CenterHorizontally(*lbl_FinishpgDes);
    button.Show();
    PageNoteInstall->SetActivePage(PageTab_Finished);
    RestoreMainWindow();
}

void TfrmKVRDownloader::btnFinishedClick() {
    FRunAfterFinish = true;
    FinishInstall();
}

void TfrmKVRDownloader::FinishInstall() {
    Hide();
    if (Rdbtn_FinishpgClose->Visible()) {
        EndUnfinished();
        return;
    }

    DeleteFileW(InstallerShortcutPath().c_str());
    // The product reads its settings as it starts, so they are written first.
    SaveUserConfig(Choices());
    if (const std::wstring product = FInstallPath + L"KvrMain.exe"; FileExists(product)) {
        SaveLanguage(ToProductLanguageName(FCurrentLanguage));
        if (FRunAfterFinish)
            ShellExecuteAsUser(product, {.Show = SW_SHOW, .Folder = FInstallPath, .Verb = L"Open"});
    }
    Guarded([&] { RunMakerDownloader(); });
    FRun.EndProcess();
}

// Hands the accepted offers over to the program that installs them.
void TfrmKVRDownloader::RunMakerDownloader() const {
    const std::wstring downloader = FInstallPath + L"VexoDownloader.exe";
    if (FOffers->InstallSectionArgs().empty() || !FileExists(downloader))
        return;
    const std::wstring parameters = L"/Product=kvr4 " + FOffers->GetDownloaderArgs() + FOffers->InstallSectionArgs();
    ShellExecuteAsUser(downloader, {.Parameters = parameters, .Verb = L"Open"});
}

} // namespace vexo
