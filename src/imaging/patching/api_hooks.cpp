#include "imaging/patching/api_hooks.h"

#include "imaging/drawing/real_gdi.h"
#include "imaging/drawing/replacements.h"
#include "imaging/patching/import_patch.h"

#include <optional>

namespace vexo {
namespace {

struct TDrawingPatches {
    // clang-format off
    TPatchedImports User{"user32.dll", {
        TImportPatch::Of<decltype(::FillRect)>("FillRect", Rd_FillRect),
        TImportPatch::Of<decltype(::FrameRect)>("FrameRect", Rd_FrameRect),
        TImportPatch::Of<decltype(::DrawEdge)>("DrawEdge", Rd_DrawEdge),
        TImportPatch::Of<decltype(::DrawFrameControl)>("DrawFrameControl", Rd_DrawFrameControl),
        TImportPatch::Of<decltype(::DrawTextW)>("DrawTextW", Rd_DrawTextW),
        TImportPatch::Of<decltype(::DrawTextExW)>("DrawTextExW", Rd_DrawTextExW),
        TImportPatch::Of<decltype(::DrawIconEx)>("DrawIconEx", Rd_DrawIconEx),
    }};
    TPatchedImports Gdi{"gdi32.dll", {
        TImportPatch::Of<decltype(::StretchBlt)>("StretchBlt", Rd_StretchBlt),
        TImportPatch::Of<decltype(::SetPixel)>("SetPixel", Rd_SetPixel),
        TImportPatch::Of<decltype(::BitBlt)>("BitBlt", Rd_BitBlt),
        TImportPatch::Of<decltype(::Rectangle)>("Rectangle", Rd_Rectangle),
        TImportPatch::Of<decltype(::LineTo)>("LineTo", Rd_LineTo),
        TImportPatch::Of<decltype(::Polyline)>("Polyline", Rd_Polyline),
        TImportPatch::Of<decltype(::Ellipse)>("Ellipse", Rd_Ellipse),
        TImportPatch::Of<decltype(::RoundRect)>("RoundRect", Rd_RoundRect),
        TImportPatch::Of<decltype(::TextOutW)>("TextOutW", Rd_TextOutW),
        TImportPatch::Of<decltype(::ExtTextOutW)>("ExtTextOutW", Rd_ExtTextOutW),
    }};
    TPatchedImports Controls{"comctl32.dll", {
        TImportPatch::Of<decltype(::ImageList_DrawEx)>("ImageList_DrawEx", Rd_ImageList_DrawEx),
    }};
    // clang-format on
};

std::optional<TDrawingPatches>& Patches() {
    static std::optional<TDrawingPatches> patches;
    return patches;
}

} // namespace

void InstallApiHooks() {
    RealGdi();
    if (!Patches())
        Patches().emplace();
}

void RemoveApiHooks() {
    Patches().reset();
}

} // namespace vexo
