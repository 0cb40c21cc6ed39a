#pragma once

#include "base/win32.h"
#include "ui/graphics/geometry.h"

#include <functional>

namespace vexo {

// A window message on its way through a control's WndProc, with the answer for Windows in Result. It lives for one
// dispatch, on the thread of the window.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    // The position that mouse messages carry.
    TPoint Point() const { return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))}; }
    void SetPoint(TPoint point);
    // The device context that painting messages carry; null in a WM_PAINT that comes from Windows.
    HDC DC() const { return reinterpret_cast<HDC>(WParam); }
    // The structure that LParam points to.
    template <typename T>
    T& Data() const {
        return *reinterpret_cast<T*>(LParam);
    }
};

using TWndMethod = std::function<void(TMessage&)>;

LPARAM PointToLParam(TPoint point);

// A handle or a pointer as a message parameter.
template <typename T>
WPARAM ToWParam(T* pointer) {
    return reinterpret_cast<WPARAM>(pointer);
}

template <typename T>
LPARAM ToLParam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

// Our own messages: the few changes that must also reach whoever has taken over a control's WindowProc. All others are
// virtual methods.
inline constexpr UINT CM_ACTIVATE = 0xB000;
inline constexpr UINT CM_DEACTIVATE = 0xB001;
inline constexpr UINT CM_SHOWINGCHANGED = 0xB002;

// What Windows tells a parent about a native control comes back to that control with CN_BASE added.
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
inline constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;

constexpr bool IsColorMessage(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

constexpr bool IsReflectedColorMessage(UINT message) {
    return message >= CN_BASE && IsColorMessage(message - CN_BASE);
}

// Movement and buttons; not the wheel, whose position is on the screen and which goes to the focus.
constexpr bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

constexpr bool IsKeyMessage(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

} // namespace vexo
