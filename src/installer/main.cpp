#include "base/win32.h"

#include "base/handle.h"
#include "base/main_thread.h"
#include "base/message_pump.h"
#include "base/system_library.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    using namespace vexo;

    RestrictLibrarySearch();
    const TMainThread mainThread;

    const TWindowHandle window(CreateWindowExW(0, WC_DIALOG, L"Vexo Screen Recorder", WS_POPUP | WS_VISIBLE, 0, 0, 900,
                                               600, nullptr, nullptr, instance, nullptr));
    RunMessageLoop();
    return 0;
}
