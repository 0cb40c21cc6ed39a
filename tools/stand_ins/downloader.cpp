// Stands in for the maker's downloader, which is handed the accepted offers.

#include "records.h"

#include "base/exception.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return vexo::Guarded([] { vexo::RecordStart(L"downloader"); }) ? 0 : 1;
}
