#include "imaging/drawing/replacements.h"

#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/dc_registry.h"
#include "imaging/drawing/real_gdi.h"
#include "imaging/png/scratch_images.h"

#include <algorithm>

namespace vexo {
namespace {

// A 32-bit source brings its own alpha, and WHITENESS sets all of it.
void RepairAfterBlit(HDC dc, const TRect& area, HDC source, DWORD operation) {
    if (operation == WHITENESS || IsDIB32DC(source))
        return;
    // What a 32-bit screen has in its fourth bytes is anyone's guess.
    const bool alphaIsZero = operation == SRCCOPY && GetDeviceCaps(source, BITSPIXEL) != 32;
    RepairDCAlpha(dc, area.Normalized(), alphaIsZero ? TAlphaRepair::Invert : TAlphaRepair::ForceOpaque);
}

bool HasAlpha(TPngImage& picture, TSize size) {
    for (int y = 0; y < size.cy; ++y) {
        if (std::ranges::any_of(picture.Scanline32(y).first(size.cx), &TBgra::Alpha))
            return true;
    }
    return false;
}

// Where the picture over black and the one over white below it agree, the image has covered its background.
void DeriveAlpha(TPngImage& picture, TSize size) {
    for (int y = 0; y < size.cy; ++y) {
        const std::span<TBgra> overBlack = picture.Scanline32(y).first(size.cx);
        std::ranges::transform(overBlack, picture.Scanline32(size.cy + y), overBlack.begin(),
                               [](TBgra a, TBgra b) { return SameColor(a, b) ? WithAlpha(a, kOpaque) : TBgra{}; });
    }
}

} // namespace

BOOL WINAPI Rd_BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                      DWORD operation) {
    const BOOL done = RealGdi().BitBlt(dc, x, y, width, height, source, sourceX, sourceY, operation);
    if (done && IsPngAlphaDC(dc))
        RepairAfterBlit(dc, TRect::FromBounds(x, y, width, height), source, operation);
    return done;
}

// The operation 0 is a copy that leaves any 32-bit DIB opaque, not only a picture's canvas.
BOOL WINAPI Rd_StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                          int sourceWidth, int sourceHeight, DWORD operation) {
    const DWORD real = operation == 0 ? SRCCOPY : operation;
    const BOOL done =
        RealGdi().StretchBlt(dc, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, real);
    if (done && (operation == 0 ? IsDIB32DC(dc) : IsPngAlphaDC(dc)))
        RepairAfterBlit(dc, TRect::FromBounds(x, y, width, height), source, real);
    return done;
}

BOOL WINAPI Rd_DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH brush,
                          UINT flags) {
    if ((flags & DI_NORMAL) != DI_NORMAL || !IsPngAlphaDC(dc))
        return RealGdi().DrawIconEx(dc, x, y, icon, width, height, step, brush, flags);

    constexpr TSize kLargestIcon(256, 256);
    const TPngImagePtr picture = NewScratchImage(kLargestIcon);
    const std::optional<TSize> own = picture->LoadFromIconHandle(icon, false);
    if (!own)
        return FALSE;
    const TSize usual = flags & DI_DEFAULTSIZE ? TSize(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)) : *own;
    picture->DrawToDC(dc, TRect::FromBounds(x, y, width != 0 ? width : usual.cx, height != 0 ? height : usual.cy),
                      TRect(*own));
    return TRUE;
}

BOOL WINAPI Rd_ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width, int height,
                                COLORREF background, COLORREF foreground, UINT style) {
    if (!IsPngAlphaDC(dc))
        return RealGdi().ImageList_DrawEx(list, index, dc, x, y, width, height, background, foreground, style);

    int imageWidth = 0;
    int imageHeight = 0;
    if (!ImageList_GetIconSize(list, &imageWidth, &imageHeight))
        return FALSE;
    const TSize size(imageWidth, imageHeight);
    const TPngImagePtr picture = NewScratchImage({imageWidth, 2 * imageHeight}, TAlphaMode::Premultiplied);
    const auto drawOver = [&](int top, DWORD fill) {
        const HDC scratch = picture->Canvas().Handle();
        RasterOperation(scratch, {{0, top}, size}, fill);
        const BOOL drawn =
            RealGdi().ImageList_DrawEx(list, index, scratch, 0, top, width, height, background, foreground, style);
        return GdiFlush() && drawn;
    };

    if (!drawOver(0, BLACKNESS))
        return FALSE;
    if (!HasAlpha(*picture, size) && drawOver(imageHeight, WHITENESS))
        DeriveAlpha(*picture, size);
    picture->DrawToDC(dc, {{x, y}, size}, TRect(size));
    return TRUE;
}

} // namespace vexo
