#include "ui/win_control.h"

#include "ui/control_hooks.h"
#include "ui/graphics/device_context.h"

#include <optional>

namespace vexo {

void TWinControl::Invalidate() {
    if (!FHandle)
        return;
    ControlHooks().InvalidateWindow(FHandle, nullptr, !IsOpaque());
    for (TWinControl* child : WindowedChildren()) {
        if (child->ParentBackground())
            child->Invalidate();
    }
}

void TWinControl::Update() {
    if (FHandle)
        UpdateWindow(FHandle);
}

void TWinControl::SetParentBackground(bool fromParent) {
    if (ParentBackground() == fromParent)
        return;
    ControlStyle().Set(TControlStyleFlag::csParentBackground, fromParent);
    Invalidate();
}

bool TWinControl::HandlePaintMessage(TMessage& message) {
    if (message.Msg == WM_NCPAINT && FBorderWidth > 0) {
        DefaultHandler(message);
        const HDC dc = GetWindowDC(FHandle);
        const TScopeExit release([&] { ReleaseDC(FHandle, dc); });
        PaintBorder(dc);
        return true;
    }
    if (message.Msg == WM_PRINT && FBorderWidth > 0 && (message.LParam & PRF_NONCLIENT) != 0)
        PaintBorder(message.DC());
    if (FNativeProc && !ControlState().Contains(TControlStateFlag::csCustomPaint))
        return false;

    switch (message.Msg) {
    case WM_ERASEBKGND: EraseBackground(message); return true;
    case WM_PAINT: PaintRequested(message); return true;
    case WM_PRINTCLIENT:
        if ((message.LParam & PRF_ERASEBKGND) != 0)
            EraseInto(message.DC());
        PaintHandler(message.DC());
        return true;
    default: return false;
    }
}

void TWinControl::PaintRequested(TMessage& message) {
    if (message.DC())
        return PaintHandler(message.DC());
    const TWindowPaint paint(FHandle);
    if (paint.Area().IsEmpty())
        return;
    if (FDoubleBuffered)
        PaintBuffered(paint.DC(), paint.Area());
    else
        PaintHandler(paint.DC());
}

void TWinControl::PaintBuffered(HDC dc, const TRect& area) {
    const TMemoryDC buffer(dc, area.Size());
    MoveWindowOrg(buffer.Handle(), -area.left, -area.top);
    EraseInto(buffer.Handle());
    PaintHandler(buffer.Handle());
    BitBlt(dc, area.left, area.top, area.Width(), area.Height(), buffer.Handle(), area.left, area.top, SRCCOPY);
}

// The same DC in both parameters asks even a double-buffered control to erase.
void TWinControl::EraseInto(HDC dc) {
    Perform(WM_ERASEBKGND, ToWParam(dc), ToLParam(dc));
}

void TWinControl::EraseBackground(TMessage& message) {
    message.Result = TRUE;
    const HDC dc = message.DC();
    if (FDoubleBuffered && ToLParam(dc) != message.LParam)
        return;
    if (ParentBackground() && Parent()) {
        const TSavedDC saved(dc);
        const TPoint offset = Parent()->ClientOrigin() - ClientOrigin();
        MoveWindowOrg(dc, offset.x, offset.y);
        Parent()->EraseInto(dc);
        Parent()->PaintHandler(dc);
    } else {
        const TRect client = ClientRect();
        FillRect(dc, &client, FBrush.Handle());
    }
}

void TWinControl::PaintHandler(HDC dc) {
    {
        const TSavedDC saved(dc);
        PaintWindow(dc);
    }
    PaintControls(dc);
}

void TWinControl::PaintWindow(HDC dc) {
    if (!FNativeProc)
        return;
    TMessage paint{WM_PAINT, ToWParam(dc)};
    DefaultHandler(paint);
}

void TWinControl::PaintControls(HDC dc) {
    const bool copying = ControlState().Contains(TControlStateFlag::csPaintCopy);
    // By index, since a paint handler may add or remove controls.
    for (std::size_t index = 0; index < FControls.size() && !FControls[index]->IsWindowed(); ++index) {
        TControl& control = *FControls[index];
        const TRect bounds = control.BoundsRect();
        if (!control.IsDrawn() || !RectVisible(dc, &bounds))
            continue;
        std::optional<TScopedMember<TControlStateFlag>> copy;
        if (copying)
            copy.emplace(control.ControlState(), TControlStateFlag::csPaintCopy);
        const TSavedDC saved(dc);
        MoveWindowOrg(dc, bounds.left, bounds.top);
        ClipTo(dc, TRect(bounds.Size()));
        control.Perform(WM_PAINT, ToWParam(dc));
    }
}

void TWinControl::PaintBorder(HDC windowDC) {
    TRect window;
    GetWindowRect(FHandle, &window);
    const TRect client = ClientRect().Moved(ClientOrigin() - window.TopLeft());
    const TRect border = client.Inflated(FBorderWidth, FBorderWidth);
    const TSavedDC saved(windowDC);
    ExcludeClipRect(windowDC, client.left, client.top, client.right, client.bottom);
    FillRect(windowDC, &border, FBrush.Handle());
}

} // namespace vexo
