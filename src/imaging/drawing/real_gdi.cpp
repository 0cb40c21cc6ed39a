#include "imaging/drawing/real_gdi.h"

#include "imaging/patching/detour.h"

namespace vexo {
namespace {

// The compiler may give the address of an import as that of a thunk, which would later lead to the replacement.
template <typename TFunction>
TFunction* Real(TFunction* imported) {
    return reinterpret_cast<TFunction*>(GetRealCodeAddr(reinterpret_cast<void*>(imported)));
}

} // namespace

const TRealGdi& RealGdi() {
    static const TRealGdi real{
        .FillRect = Real(::FillRect),
        .FrameRect = Real(::FrameRect),
        .DrawEdge = Real(::DrawEdge),
        .DrawFrameControl = Real(::DrawFrameControl),
        .DrawTextW = Real(::DrawTextW),
        .DrawTextExW = Real(::DrawTextExW),
        .DrawIconEx = Real(::DrawIconEx),
        .StretchBlt = Real(::StretchBlt),
        .SetPixel = Real(::SetPixel),
        .BitBlt = Real(::BitBlt),
        .Rectangle = Real(::Rectangle),
        .LineTo = Real(::LineTo),
        .Polyline = Real(::Polyline),
        .Ellipse = Real(::Ellipse),
        .RoundRect = Real(::RoundRect),
        .TextOutW = Real(::TextOutW),
        .ExtTextOutW = Real(::ExtTextOutW),
        .ImageList_DrawEx = Real(::ImageList_DrawEx),
    };
    return real;
}

} // namespace vexo
