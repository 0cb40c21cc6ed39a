#include "engine/system/desktop_shell.h"

#include "base/handle.h"
#include "base/scope.h"

#include <exdisp.h>
#include <shellapi.h>
#include <shlguid.h>
#include <shlobj.h>

// The shell's method, not the function of shellapi.h.
#undef ShellExecute

namespace vexo {
namespace {

// A text argument of a shell call; an empty one is left out.
class TTextArgument : TPinned {
public:
    explicit TTextArgument(const std::wstring& text) {
        if (!text.empty()) {
            FValue.vt = VT_BSTR;
            FValue.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        }
    }
    ~TTextArgument() { VariantClear(&FValue); }

    const VARIANT& Value() const { return FValue; }

private:
    VARIANT FValue{};
};

// The window of Explorer that shows the desktop, as a browser of folders.
TComPtr<IShellBrowser> FindDesktopBrowser() {
    const auto windows = TComPtr<IShellWindows>::Create(CLSID_ShellWindows, CLSCTX_LOCAL_SERVER);
    VARIANT desktop{};
    desktop.vt = VT_I4;
    desktop.lVal = CSIDL_DESKTOP;
    VARIANT noRoot{};
    long window = 0;
    TComPtr<IDispatch> found;
    if (!windows ||
        windows->FindWindowSW(&desktop, &noRoot, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, found.Put()) != S_OK)
        return {};
    const auto services = found.As<IServiceProvider>();
    TComPtr<IShellBrowser> browser;
    if (services)
        services->QueryService(SID_STopLevelBrowser, IID_PPV_ARGS(browser.Put()));
    return browser;
}

// The scripting object behind the desktop's view of its folder, which knows the shell that it belongs to.
TComPtr<IShellFolderViewDual> FindDesktopView(IShellBrowser& browser) {
    TComPtr<IShellView> view;
    TComPtr<IDispatch> background;
    if (FAILED(browser.QueryActiveShellView(view.Put())) || !view ||
        FAILED(view->GetItemObject(SVGIO_BACKGROUND, IID_PPV_ARGS(background.Put()))))
        return {};
    return background.As<IShellFolderViewDual>();
}

// Windows lets a process bring its window to the front only when the foreground process allows it. Explorer, which
// starts the program, is not in the foreground while the installer is; without this, the product or the browser would
// come up behind the installer and only flash on the taskbar.
void LetTheDesktopTakeTheForeground() {
    DWORD explorer = 0;
    if (const HWND desktop = GetShellWindow(); desktop && GetWindowThreadProcessId(desktop, &explorer))
        AllowSetForegroundWindow(explorer);
}

bool StartThroughShell(IShellDispatch2& shell, const std::wstring& file, const TShellOpenOptions& options) {
    LetTheDesktopTakeTheForeground();
    const TUniqueHandle<BSTR, SysFreeString> fileName(SysAllocStringLen(file.data(), static_cast<UINT>(file.size())));
    const TTextArgument parameters(options.Parameters);
    const TTextArgument folder(options.Folder);
    const TTextArgument verb(options.Verb);
    VARIANT show{};
    show.vt = VT_I4;
    show.lVal = options.Show;
    // Only S_OK means started: a start that failed may be answered with S_FALSE.
    return fileName &&
           shell.ShellExecute(fileName.Get(), parameters.Value(), folder.Value(), verb.Value(), show) == S_OK;
}

bool StartHere(const std::wstring& file, const TShellOpenOptions& options) {
    const auto orNull = [](const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); };
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(options.Owner, orNull(options.Verb), file.c_str(),
                                                orNull(options.Parameters), orNull(options.Folder), options.Show));
    constexpr INT_PTR kLastErrorCode = 32;
    // A browser that was slow to answer over DDE has started all the same.
    return result > kLastErrorCode || result == SE_ERR_DDEFAIL;
}

} // namespace

TComPtr<IShellDispatch2> FindDesktopShell() {
    const TComPtr<IShellBrowser> browser = FindDesktopBrowser();
    const TComPtr<IShellFolderViewDual> view =
        browser ? FindDesktopView(*browser.Get()) : TComPtr<IShellFolderViewDual>();
    TComPtr<IDispatch> application;
    if (!view || FAILED(view->get_Application(application.Put())))
        return {};
    return application.As<IShellDispatch2>();
}

bool ShellExecuteAsUser(const std::wstring& file, const TShellOpenOptions& options, IShellDispatch2* desktop) {
    return desktop ? StartThroughShell(*desktop, file, options) : StartHere(file, options);
}

bool ShellExecuteAsUser(const std::wstring& file, const TShellOpenOptions& options) {
    return ShellExecuteAsUser(file, options, FindDesktopShell().Get());
}

} // namespace vexo
