// Stands in for the user's web browser, which the installer opens on the maker's pages.

#include "records.h"

#include "base/exception.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return vexo::Guarded([] { vexo::RecordStart(L"browser"); }) ? 0 : 1;
}
