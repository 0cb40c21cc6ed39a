#include "base/message_window.h"

#include "base/os_error.h"

namespace vexo {

TMessageWindow::TMessageWindow(THandler handler) : FHandler(std::move(handler)) {
    static const ATOM kClass = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TMessageWindow";
        return RegisterClassW(&windowClass);
    }();

    FWindow.Reset(CreateWindowExW(0, MAKEINTATOM(kClass), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    if (!FWindow)
        throw EOSError(L"Cannot create a message window");
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT CALLBACK TMessageWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const auto* self = reinterpret_cast<const TMessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || (message != WM_TIMER && message < WM_USER))
        return DefWindowProcW(window, message, wParam, lParam);

    Guarded([&] {
        const THandler handler = self->FHandler; // The handler may end its own window's life.
        handler(message, wParam, lParam);
    });
    return 0;
}

} // namespace vexo
