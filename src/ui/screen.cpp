#include "ui/screen.h"

#include "ui/win_control.h"

#include <utility>

namespace vexo {
namespace {

TMonitor Describe(HMONITOR monitor) {
    MONITORINFO info{sizeof info};
    GetMonitorInfoW(monitor, &info);
    return {info.rcMonitor, info.rcWork, (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
}

LPCWSTR SystemCursorOf(TCursor cursor) {
    switch (cursor) {
    case TCursor::crCross: return IDC_CROSS;
    case TCursor::crIBeam: return IDC_IBEAM;
    case TCursor::crSizeAll: return IDC_SIZEALL;
    case TCursor::crHourGlass: return IDC_WAIT;
    case TCursor::crAppStart: return IDC_APPSTARTING;
    case TCursor::crNo: return IDC_NO;
    case TCursor::crHandPoint: return IDC_HAND;
    default: return IDC_ARROW;
    }
}

} // namespace

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

int TScreen::Width() {
    return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::Height() {
    return GetSystemMetrics(SM_CYSCREEN);
}

TRect TScreen::WorkAreaRect() {
    return MonitorFromPoint({}).WorkArea;
}

TMonitor TScreen::MonitorFromWindow(HWND window) {
    return Describe(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

TMonitor TScreen::MonitorFromPoint(TPoint point) {
    return Describe(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

TPoint TScreen::CursorPos() {
    TPoint point;
    GetCursorPos(&point);
    return point;
}

TControl* TScreen::ControlAt(TPoint point, bool allowDisabled) {
    for (HWND window = WindowFromPoint(point); window; window = GetAncestor(window, GA_PARENT)) {
        if (TWinControl* control = FindControl(window)) {
            TControl* child = control->ControlAtPos(control->ScreenToClient(point), allowDisabled);
            return child ? child : control;
        }
    }
    return nullptr;
}

void TScreen::SetCursor(TCursor cursor) {
    if (std::exchange(FCursor, cursor) != cursor)
        RefreshCursor();
}

HCURSOR TScreen::CursorHandle(TCursor cursor) {
    return cursor == TCursor::crNone ? nullptr : LoadCursorW(nullptr, SystemCursorOf(cursor));
}

void TScreen::RefreshCursor() {
    const TPoint point = CursorPos();
    if (const HWND window = WindowFromPoint(point); FindControl(window)) {
        const LRESULT part = SendMessageW(window, WM_NCHITTEST, 0, PointToLParam(point));
        SendMessageW(window, WM_SETCURSOR, ToWParam(window), MAKELPARAM(part, WM_MOUSEMOVE));
    }
}

} // namespace vexo
