#pragma once

#include "installer/flow/drives.h"
#include "installer/flow/setup_download.h"
#include "installer/flow/taskbar_progress.h"
#include "installer/flow/user_config.h"
#include "installer/forms/feature_slides.h"
#include "installer/language/language.h"
#include "installer/product.h"
#include "installer/run_context.h"
#include "ui/form.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vexo {

class TFrame_Welcome;
class TImage;
class TLabel;
class TPageNote;
class TPageTab;
class TPaintBox;
class TProductRecommend;
class TRdComboBox;
class TRdEdit;
class TRdHtmLabel;
class TRdImageButton;
class TRdLabel;
class TRdPanel;
class TRdProgressBar;
class TTimer;

// The installer's window, laid out in resources/forms/main_form.form. It leads from the main page, by way of the
// options and the offers, through the download page to the finish page. The application owns it, on the main thread.
class TfrmKVRDownloader final : public TForm {
public:
    TfrmKVRDownloader(TComponent* owner, const TRunContext& run);
    ~TfrmKVRDownloader() override;

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;

private:
    // Start-up (main_form_start.cpp).
    void FormCreate();
    void FillLanguageList();
    void CheckOSVersion();
    void ChooseFolders();
    void ApplyUserConfig(const TDrives& drives);
    void PrepareOffers();
    std::wstring GetZQVSetupPath();
    std::wstring RequireRoom(const std::optional<std::wstring>& path);
    void EndForLackOfRoom();

    // Pages and texts (main_form_pages.cpp).
    void FormShow();
    void FormResize();
    void ShowMainPage();
    void ShowOptionsPage();
    void ShowWelcomeFrame();
    void UseLanguage(std::wstring_view name);
    void ApplyCaptions();
    void FitButtonsToCaptions();
    void CenterHorizontally(TControl& control) const;
    void Cbx_LanguageChange();
    void InstallLicenseLinkItems0Click() { OpenWebPage(L"/eula"); }
    void InstallLicenseLinkItems1Click() { OpenWebPage(L"/privacy"); }
    void OpenWebPage(std::wstring_view path) const;
    void lbl_OptionMouseEnter(TPersistent& sender);
    void lbl_OptionMouseLeave(TPersistent& sender);
    void Drag() { DragByMouse(); }
    std::wstring Translate(std::wstring_view key, std::wstring_view fallback) const;
    void Warn(std::wstring text) const;

    // The install folder (main_form_folder.cpp).
    void ShowPath(std::wstring_view path);
    void edtPathKeyPress(TPersistent& sender, wchar_t& key);
    void edtPathChange();
    void LeavePathEdit();
    void btnBrosweClick();
    void ValidateMainPath();
    void ValidateOptionPath();
    void SetInstallPath(std::wstring_view folder);
    void ShowInvalidPath(std::wstring_view replacement);
    void WarnDiskIsFull() const;
    TInstallChoices Choices() const;

    // Offers, download and setup (main_form_install.cpp).
    void lbl_AgreenInstallClick();
    void StartInstall();
    void ShowNextOffer();
    void OfferPageDone(bool accepted);
    void ShowDownloadPage();
    void StartConfigDownload();
    void PackageDownloadProgress(double percentDone);
    void PackageDownloadDone(bool mayRun);
    void RunDownloadedSetup();
    void RunLocalSetup();
    bool RunSetup(const std::function<void()>& runAndWait);
    void Timer_InstallProgressTimer();
    void AnimateProgressTo(int target);
    void AdvanceProgress(int step);
    void ShowProgress(int position, int percent);
    void ShowPercent(int percent);

    // The finish page (main_form_finish.cpp).
    void ShowVerdict(bool success);
    void ShowFinishSuccess();
    void ShowFinishFailure();
    void ShowFinishPage(TRdImageButton& button, std::wstring_view title, std::wstring_view description);
    void btnFinishedClick();
    void FinishInstall();
    void RunMakerDownloader() const;

    // Closing and cancelling (main_form_close.cpp).
    void btnCloseClick();
    void FormCloseQuery();
    void FormClose() { FCancelled = true; }
    void lbl_DownloadpgCancelClick();
    bool ConfirmCancel(std::wstring_view fallback);
    void CancelBeforeDownload();
    void LeaveWayBack() const;
    void EndUnfinished();
    void btnMinClick();
    void btnMinMouseEnter();
    void RestoreMainWindow();

    TPageNote* PageNoteInstall = nullptr;
    TPageTab* PageTab_Main = nullptr;
    TPageTab* PageTab_Recom = nullptr;
    TPageTab* PageTab_InstallOption = nullptr;
    TPageTab* PageTab_Download = nullptr;
    TPageTab* PageTab_Finished = nullptr;
    TLabel* lblCaption = nullptr;

    TImage* Img_MainpgLogo1 = nullptr;
    TLabel* lbl_MainpgTitle = nullptr;
    TRdHtmLabel* InstallLicense = nullptr;
    TRdImageButton* lbl_AgreenInstall = nullptr;
    TLabel* lbl_Option = nullptr;
    TRdImageButton* btnClose = nullptr;
    TRdComboBox* Cbx_Language = nullptr;
    TRdPanel* RdPanel_Welcome = nullptr;
    TRdPanel* Pnl_Rec = nullptr;

    TRdEdit* edtPath = nullptr;
    TRdImageButton* btnBroswe = nullptr;
    TRdImageButton* cbxCreateIcon = nullptr;
    TRdImageButton* cbxTaskbar = nullptr;
    TRdImageButton* btnOptionInstall = nullptr;
    TRdImageButton* BtnClose_Installpg = nullptr;

    TRdLabel* lblDownloadpgInstalling = nullptr;
    TRdProgressBar* imgProgress_DP = nullptr;
    TRdImageButton* BtnClose_DownloadPg = nullptr;
    TTimer* Timer_InstallProgress = nullptr;

    TImage* Image_FinishpgLogoOK = nullptr;
    TImage* Image_FinishpgLogoError = nullptr;
    TLabel* lbl_FinishpgTitle = nullptr;
    TRdLabel* lbl_FinishpgDes = nullptr;
    TRdImageButton* btnFinished = nullptr;
    TRdImageButton* Rdbtn_FinishpgClose = nullptr;
    TRdImageButton* BtnClose_FinishPg = nullptr;

    const TRunContext& FRun;
    // The setup that "/InnoSetup" named, or else the installer itself.
    std::wstring FSourceFile;
    bool FLocalSetupMode = false;
    std::wstring FInsurParam;

    TLanguage FLanguage{kProductCode};
    std::wstring FCurrentLanguage;

    std::wstring FDownloadPath;
    std::wstring FInstallPath;
    bool FInstallPathLocked = false;
    // What edtPath held before the user's last edit.
    std::wstring FShownPath;

    std::unique_ptr<TProductRecommend> FOffers;
    TFrame_Welcome* FWelcomeFrame = nullptr;
    std::optional<TSetupDownload> FDownload;
    std::optional<TFeatureSlides> FSlides;
    TTaskbarProgress FTaskbar;

    bool FInstallStarted = false;
    bool FCancelled = false;
    bool FRunAfterFinish = false;
};

} // namespace vexo
