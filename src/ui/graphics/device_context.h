#pragma once

#include "base/handle.h"
#include "base/scope.h"
#include "base/win32.h"
#include "ui/graphics/geometry.h"

#include <optional>

// Scope guards for device contexts. Each stays on the thread that made it.

namespace vexo {

// Restores the whole state of a DC: selected objects, colours, modes, origins and clipping.
class [[nodiscard]] TSavedDC : TPinned {
public:
    explicit TSavedDC(HDC dc) : FDC(dc), FLevel(SaveDC(dc)) {}
    ~TSavedDC() {
        if (FLevel != 0)
            RestoreDC(FDC, FLevel);
    }

private:
    HDC FDC;
    int FLevel;
};

// Keeps a pen, brush, font or bitmap selected. Declare it after the object's owner, so that it ends first.
class [[nodiscard]] TSelectedObject : TPinned {
public:
    TSelectedObject(HDC dc, HGDIOBJ object) : FDC(dc), FPrevious(SelectObject(dc, object)) {}
    ~TSelectedObject() {
        if (FPrevious)
            SelectObject(FDC, FPrevious);
    }

private:
    HDC FDC;
    HGDIOBJ FPrevious;
};

// The DC of a window's client area or, without a window, of the screen.
class [[nodiscard]] TWindowDC : TPinned {
public:
    explicit TWindowDC(HWND window = nullptr) : FWindow(window), FDC(GetDC(window)) {}
    ~TWindowDC() { ReleaseDC(FWindow, FDC); }

    HDC Handle() const { return FDC; }

private:
    HWND FWindow;
    HDC FDC;
};

// The DC for the part of a window that a WM_PAINT is about.
class [[nodiscard]] TWindowPaint : TPinned {
public:
    explicit TWindowPaint(HWND window) : FWindow(window) { BeginPaint(window, &FPaint); }
    ~TWindowPaint() { EndPaint(FWindow, &FPaint); }

    HDC DC() const { return FPaint.hdc; }
    TRect Area() const { return FPaint.rcPaint; }

private:
    HWND FWindow;
    PAINTSTRUCT FPaint{};
};

using TDCHandle = TUniqueHandle<HDC, DeleteDC>;

// A memory DC, compatible with the screen unless another DC is named. Its handle is null when Windows has none left.
class [[nodiscard]] TMemoryDC : TPinned {
public:
    // For measuring.
    TMemoryDC() : FDC(CreateCompatibleDC(nullptr)) {}
    // On a bitmap that stays the caller's.
    explicit TMemoryDC(HBITMAP bitmap) : TMemoryDC() { SelectObject(Handle(), bitmap); }
    // On a new bitmap of its own in the format of `like`.
    TMemoryDC(HDC like, TSize size)
        : FBitmap(CreateCompatibleBitmap(like, size.cx, size.cy)), FDC(CreateCompatibleDC(like)) {
        SelectObject(Handle(), FBitmap.Get());
    }

    HDC Handle() const { return FDC.Get(); }

private:
    TGdiHandle<HBITMAP> FBitmap;
    TDCHandle FDC;
};

// The description of a GDI object, as in DescribeObject<LOGPEN>(pen); nothing when it has none of that kind.
template <typename TDescription>
std::optional<TDescription> DescribeObject(HGDIOBJ object) {
    TDescription description{};
    if (GetObjectW(object, sizeof description, &description) != sizeof description)
        return std::nullopt;
    return description;
}

// The bounds of what can be painted; nothing when the DC does not say.
std::optional<TRect> ClipBox(HDC dc);

// Narrows what can be painted.
inline void ClipTo(HDC dc, const TRect& area) {
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
}

// Shifts the origin so that what is drawn next lands `dx` further right and `dy` further down.
void MoveWindowOrg(HDC dc, int dx, int dy);

int ScreenPixelsPerInch();

} // namespace vexo
