/*
 * Finds windows and notices of the running program and acts on them while a dialog's own loop
 * runs. WhenShown posts Watch, which looks once and posts itself again until the window is there.
 * The two ends share one flag: it is true while the watch is on, and either the window's coming or
 * Dealt clears it.
 */
#include "support/installer_aids.h"

#include "base/main_thread.h"
#include "installer/forms/notice_form.h"
#include "ui/application.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vexo {
namespace {

struct TWindowSearch {
    const wchar_t* Class;
    HWND Found = nullptr;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<TWindowSearch*>(parameter);
    std::array<wchar_t, 64> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    if (std::wstring_view(name.data()) == search.Class)
        search.Found = window;
    // FALSE ends the enumeration at the first match.
    return search.Found == nullptr ? TRUE : FALSE;
}

HWND FindThreadWindow(const wchar_t* windowClass) {
    TWindowSearch search{windowClass};
    EnumThreadWindows(GetCurrentThreadId(), CheckWindow, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

void Watch(const wchar_t* windowClass, const std::shared_ptr<bool>& watching, const std::function<void(HWND)>& action) {
    if (!*watching)
        return;
    // The flag is cleared before the action runs, so Dealt already answers true from within it.
    if (HWND window = FindThreadWindow(windowClass)) {
        *watching = false;
        action(window);
    } else {
        // Posting again instead of looping lets the dialog's messages through between two looks.
        TMainThread::Post([=] { Watch(windowClass, watching, action); });
    }
}

} // namespace

const TForm_Notice& ShownNotice() {
    for (TComponent* component : Application().Components()) {
        if (const auto* notice = dynamic_cast<const TForm_Notice*>(component))
            return *notice;
    }
    throw std::logic_error("no notice is shown");
}

std::shared_ptr<bool> WhenShown(const wchar_t* windowClass, std::function<void(HWND)> action) {
    auto watching = std::make_shared<bool>(true);
    TMainThread::Post([=] { Watch(windowClass, watching, action); });
    return watching;
}

bool Dealt(const std::shared_ptr<bool>& watch) {
    // A flag that is still true means that no window came. Ask once: a second call finds it
    // cleared and answers true.
    return !std::exchange(*watch, false);
}

} // namespace vexo
