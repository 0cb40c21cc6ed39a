#include "installer/flow/taskbar_progress.h"

namespace vexo {

TTaskbarProgress::TTaskbarProgress() : FList(TComPtr<ITaskbarList4>::Create(CLSID_TaskbarList)) {
    if (FList && FAILED(FList->HrInit()))
        FList.Reset();
}

void TTaskbarProgress::SetTaskbarProgress(HWND window, int value, int maximum) const {
    if (!FList)
        return;
    FList->SetProgressState(window, TBPF_NORMAL);
    FList->SetProgressValue(window, value, maximum);
}

} // namespace vexo
