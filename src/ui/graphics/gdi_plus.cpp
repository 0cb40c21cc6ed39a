/*
 * Ties GDI+ startup and shutdown to an object's lifetime; a failed start throws, so no shutdown
 * follows it.
 */
#include "ui/graphics/gdi_plus.h"

#include "base/exception.h"

namespace vexo {

TGdiPlusSession::TGdiPlusSession() {
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&FToken, &input, nullptr) != Gdiplus::Ok)
        throw Exception(L"GDI+ could not be started");
}

TGdiPlusSession::~TGdiPlusSession() {
    Gdiplus::GdiplusShutdown(FToken);
}

} // namespace vexo
