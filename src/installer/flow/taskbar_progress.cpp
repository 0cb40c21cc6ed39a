#include "installer/flow/taskbar_progress.h"

#include <utility>

namespace vexo {

TTaskbarProgress::TTaskbarProgress(TComPtr<ITaskbarList4> list) : FList(std::move(list)) {
    FShell.OnTaskbarButtonCreated = [this](TPersistent&) {
        FButtonCreated = true;
        Show();
    };
}

TComPtr<ITaskbarList4> TTaskbarProgress::CreateList() {
    auto list = TComPtr<ITaskbarList4>::Create(CLSID_TaskbarList);
    if (list && FAILED(list->HrInit()))
        list.Reset();
    return list;
}

void TTaskbarProgress::SetTaskbarProgress(int value, int maximum) {
    FValue = value;
    FMaximum = maximum;
    Show();
}

void TTaskbarProgress::Show() const {
    if (!FList || !FButtonCreated || FMaximum == 0)
        return;
    FList->SetProgressState(Application().Handle(), TBPF_NORMAL);
    FList->SetProgressValue(Application().Handle(), FValue, FMaximum);
}

} // namespace vexo
