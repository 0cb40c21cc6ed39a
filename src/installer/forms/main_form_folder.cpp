// Choosing and checking the install folder.

#include "installer/forms/main_form.h"

#include "base/files.h"
#include "base/path.h"
#include "installer/flow/install_folder.h"
#include "installer/flow/shell.h"
#include "skin/controls/image_button.h"
#include "skin/controls/rd_edit.h"
#include "ui/controls/label.h"

namespace vexo {

// What the program itself puts into the edit is not filtered like typing.
void TfrmKVRDownloader::ShowPath(std::wstring_view path) {
    FShownPath = path;
    edtPath->SetText(FShownPath);
}

void TfrmKVRDownloader::edtPathKeyPress(TPersistent& /*sender*/, wchar_t& key) {
    if (IsRefusedWhenTyped(key))
        key = 0;
}

void TfrmKVRDownloader::edtPathChange() {
    const std::wstring edited = edtPath->Text();
    FShownPath = CutAtRefusedCharacter(FShownPath, edited);
    if (FShownPath != edited) {
        edtPath->SetText(FShownPath);
        edtPath->SetSelection(static_cast<int>(FShownPath.size()), 0);
    }
}

void TfrmKVRDownloader::LeavePathEdit() {
    edtPath->Defocus();
}

void TfrmKVRDownloader::btnBrosweClick() {
    LeavePathEdit();
    const std::optional<std::wstring> chosen = BrowseForFolder(lblCaption->Caption());
    if (!TDrives::Measure().IsFixed(Trim(chosen.value_or(edtPath->Text()))))
        ShowInvalidPath(GetZQVSetupPath());
    else if (chosen)
        SetInstallPath(*chosen);
    else
        FInstallPath = edtPath->Text();
}

void TfrmKVRDownloader::ValidateMainPath() {
    const std::wstring folder = edtPath->Text();
    if (!IsFolderOnFixedDrive(Trim(folder), TDrives::Measure())) {
        ShowInvalidPath(folder);
        return;
    }
    SetInstallPath(Trim(folder));
    StartInstall();
}

void TfrmKVRDownloader::ValidateOptionPath() {
    const TDrives drives = TDrives::Measure();
    const std::wstring folder = TrimPathParts(edtPath->Text());
    const bool acceptable = IsAcceptableFolder(folder, drives);
    if (acceptable)
        SetInstallPath(folder);

    if (!acceptable || !ForceDirectories(FInstallPath)) {
        ShowInvalidPath(GetZQVSetupPath());
    } else if (!drives.HasRoom(FInstallPath, kRoomToInstall)) {
        WarnDiskIsFull();
        ShowPath(GetZQVSetupPath());
    } else {
        SaveUserConfig(Choices());
        StartInstall();
    }
}

// An existing install stays exactly where it is, whatever its folder is called.
void TfrmKVRDownloader::SetInstallPath(std::wstring_view folder) {
    FInstallPath = FInstallPathLocked ? WithTrailingBackslash(folder) : WithProductFolder(folder);
    ShowPath(FInstallPath);
}

void TfrmKVRDownloader::ShowInvalidPath(std::wstring_view replacement) {
    RestoreMainWindow();
    Warn(Translate(L"M_PathInvaild", L"The installation directory you entered is invalid. Please re-enter."));
    ShowPath(replacement);
    ShowOptionsPage();
}

void TfrmKVRDownloader::WarnDiskIsFull() const {
    Warn(Translate(L"M_DiskIsFull", L"Insufficient disk space to install the program. Please choose another disk to "
                                    L"continue the installation."));
}

TInstallChoices TfrmKVRDownloader::Choices() const {
    return {.InstallPath = FInstallPath, .DesktopIcon = cbxCreateIcon->Checked(), .TaskbarIcon = cbxTaskbar->Checked()};
}

} // namespace vexo
