#include "base/win32.h"

#include "base/exception.h"
#include "base/handle.h"
#include "base/main_thread.h"
#include "base/program.h"
#include "base/system_library.h"
#include "engine/system/com_apartment.h"
#include "engine/system/temporary_folder.h"
#include "imaging/startup.h"
#include "installer/forms/main_form.h"
#include "installer/product.h"
#include "installer/run_context.h"
#include "installer/startup/dpi_awareness.h"
#include "net/tls_libraries.h"
#include "skin/startup.h"
#include "ui/application.h"
#include "ui/class_registry.h"
#include "ui/graphics/buffered_paint.h"

#include <optional>

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    using namespace vexo;

    RestrictLibrarySearch();

    const TKernelHandle onlyInstance(CreateMutexW(nullptr, TRUE, L"_KVR4_Installer"));
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        return 0;

    ChooseDpiAwareness();
    const TComApartment com;
    const TMainThread mainThread;
    const TBufferedPaintSession bufferedPaint;
    const TImagingStartup imaging;
    RegisterStandardClasses();
    const TSkinStartup skin;

    std::optional<TTemporaryFolder> temporary;
    Guarded([&] { SetTlsLibraryFolder(temporary.emplace().Path()); });

    // Threads that wait on the network may still be running, so the process is ended rather than wound down.
    const auto endProcess = [&] {
        temporary.reset();
        TerminateProcess(GetCurrentProcess(), 0);
    };
    const TRunContext run{.Settings = LoadSettings(),
                          .Arguments = ProgramArguments(),
                          .TemporaryPath = temporary ? temporary->Path() : L"",
                          .EndProcess = endProcess};
    if (const std::optional<bool> composed = run.Settings.Tester.DesktopComposed)
        AssumeDesktopComposed(*composed);

    Guarded([&] {
        Application().SetTitle(kInstallerTitle);
        Application().Create<TfrmKVRDownloader>(run);
        Application().Run();
    });
    endProcess();
    return 0;
}
