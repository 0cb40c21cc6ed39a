// The main form's creation is the installer's start-up. It ends the process where this computer cannot take the
// product.

#include "installer/forms/main_form.h"

#include "base/debug.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/program.h"
#include "engine/routing/country.h"
#include "engine/system/folders.h"
#include "installer/flow/install_folder.h"
#include "installer/forms/loading_form.h"
#include "installer/language/language_names.h"
#include "installer/startup/launch.h"
#include "net/https_preparation.h"
#include "offers/product_recommend.h"
#include "skin/controls/image_button.h"
#include "skin/controls/rd_combo_box.h"
#include "skin/controls/rd_edit.h"
#include "ui/controls/label.h"

namespace vexo {

void TfrmKVRDownloader::FormCreate() {
    const std::optional<std::wstring> localSetup = ParseInnoSetupParam(FRun.Arguments);
    FLocalSetupMode = localSetup.has_value();
    FSourceFile = localSetup.value_or(ProgramPath());
    FInsurParam = GetInsurParam(FRun.Arguments);

    // A table or a caption that throws must not end the installer before it has shown itself.
    if (!Guarded([&] { UseLanguage(ChooseLanguageName(LoadSavedLanguage().value_or(L""), GetUserUILanguage())); }))
        Guarded([&] { UseLanguage(kEnglish); });
    FillLanguageList();
    CheckOSVersion();
    ChooseFolders();
    PrepareOffers();
}

void TfrmKVRDownloader::FillLanguageList() {
    TTexts captions;
    for (const TLanguageItem& language : LanguageItems())
        captions.emplace_back(language.Caption);
    Cbx_Language->SetItems(captions);
    Cbx_Language->SetItemIndex(static_cast<int>(LanguageIndex(FCurrentLanguage).value_or(0)));
}

void TfrmKVRDownloader::CheckOSVersion() {
    if (IsSupportedWindows(GetReportedOSVersion(), IsWow64()))
        return;
    Warn(Format(Translate(L"M_SysSurrport", L"%s needs to be installed on Windows 7 and above. (Only\u00A064-bit)"),
                kProductName));
    FRun.EndProcess();
}

void TfrmKVRDownloader::ChooseFolders() {
    const TDrives drives = TDrives::Measure();
    FDownloadPath = RequireRoom(drives.FindRoom(DefaultDownloadPath(), kRoomToDownload));
    ApplyUserConfig(drives);

    const TInstalledPath installed = GetInstalledPath();
    FInstallPathLocked = installed.Locked;
    SetInstallPath(installed.Path);
    edtPath->SetEnabled(!FInstallPathLocked);
    btnBroswe->SetEnabled(!FInstallPathLocked);
    lbl_Option->SetVisible(!FInstallPathLocked);

    // The setup unpacks itself on the system's drive, wherever the product goes.
    if (!drives.HasRoom(GetSystemDir(), kRoomToInstall))
        EndForLackOfRoom();
}

// The saved folder is not offered again; it only tells what an earlier run may have left empty.
void TfrmKVRDownloader::ApplyUserConfig(const TDrives& drives) {
    const std::optional<TInstallChoices> saved = LoadUserConfig();
    if (!saved)
        return;
    const bool usable = Trim(saved->InstallPath).size() > 3 && drives.HasRoom(saved->InstallPath, kRoomToInstall);
    RemoveEmptyFolder(usable ? saved->InstallPath : GetZQVSetupPath());
    cbxCreateIcon->SetChecked(saved->DesktopIcon);
    cbxTaskbar->SetChecked(saved->TaskbarIcon);
}

void TfrmKVRDownloader::PrepareOffers() {
    FOffers = std::make_unique<TProductRecommend>(kProductCode, ToProductLanguageName(FCurrentLanguage),
                                                  ReadInstallerVersion(FSourceFile), FRun.Settings, FRun.TemporaryPath);
    FOffers->OnTerminate = FRun.EndProcess;
    if (FRun.TemporaryPath.empty() || !TagAllowsOffers(ReadInstallerTag(FSourceFile)))
        return;
    // The loading form waits a second before it asks for the package, time enough for what HTTPS needs the first time.
    // A run without offers makes its first request only when the user starts the install, and starts up sooner.
    PrepareHttpsInBackground();
    ShowLoadingForm(FLanguage, [this] {
        constexpr std::chrono::seconds kLongestWait{8};
        FOffers->DownloadOfferPackage(FRun.Settings.UpdateServer + L"/infofiles/kvr/td/installer.zlb", kLongestWait);
    });
}

// The default install folder, on a drive that has room for the product.
std::wstring TfrmKVRDownloader::GetZQVSetupPath() {
    return RequireRoom(TDrives::Measure().FindRoom(GetInstalledPath().Path, kRoomToInstall));
}

std::wstring TfrmKVRDownloader::RequireRoom(const std::optional<std::wstring>& path) {
    if (!path)
        EndForLackOfRoom();
    return path.value();
}

void TfrmKVRDownloader::EndForLackOfRoom() {
    DebugOutput(L"Too little room on the drives");
    WarnDiskIsFull();
    FRun.EndProcess();
}

} // namespace vexo
