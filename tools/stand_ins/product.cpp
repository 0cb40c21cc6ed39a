// Stands in for the installed product.

#include "records.h"

#include "base/exception.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const bool recorded = vexo::Guarded([] { vexo::RecordStart(L"product"); });
    MessageBoxW(nullptr, L"Vexo Screen Recorder is installed and running.", L"Product stand-in", MB_ICONINFORMATION);
    return recorded ? 0 : 1;
}
