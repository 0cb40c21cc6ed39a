#include "imaging/drawing/replacements.h"

#include "imaging/drawing/alpha_repair.h"
#include "imaging/drawing/dc_registry.h"
#include "imaging/drawing/pixel_routines.h"
#include "imaging/drawing/real_gdi.h"
#include "imaging/png/scratch_images.h"
#include "ui/graphics/device_context.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vexo {
namespace {

// Whether the raster operation reads the source at all: ternary operations that do are those whose result changes
// with the source bit.
constexpr bool UsesSource(DWORD operation) {
    return (((operation >> 2) ^ operation) & 0x330000) != 0;
}

// Of a target span of `size` pixels, filled from `sourceSize` pixels from `from` on, the part that the pixels 0 to
// `limit` of a bitmap fill. GDI draws nothing from beyond the bitmap's edges, and the pixels there keep what they had.
std::pair<int, int> ReachedSpan(int size, int from, int sourceSize, int limit) {
    const auto at = [&](int source) {
        const double part = std::clamp(static_cast<double>(source - from) / sourceSize, 0.0, 1.0);
        return static_cast<int>(std::lround(part * size));
    };
    return {at(0), at(limit)};
}

// What a blit from a memory DC reaches of the target, in the target's logical units. Under Wine a mirrored blit
// reaches other pixels than it would on Windows, so it is taken to reach them all.
TRect ReachedArea(const TRect& target, HDC source, const TRect& from) {
    const auto bitmap = GetObjectType(source) == OBJ_MEMDC
                            ? DescribeObject<BITMAP>(GetCurrentObject(source, OBJ_BITMAP))
                            : std::nullopt;
    std::array<POINT, 2> corners{from.TopLeft(), from.BottomRight()};
    LPtoDP(source, corners.data(), 2);
    const TRect device(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    if (!bitmap || target.IsEmpty() || device.IsEmpty())
        return target.Normalized();
    const auto [left, right] = ReachedSpan(target.Width(), device.left, device.Width(), bitmap->bmWidth);
    const auto [top, bottom] = ReachedSpan(target.Height(), device.top, device.Height(), bitmap->bmHeight);
    return TRect(left, top, right, bottom).Moved(target.TopLeft());
}

// A 32-bit source brings its own alpha, and WHITENESS sets all of it. Both rectangles may run backwards.
void RepairAfterBlit(HDC dc, const TRect& target, HDC source, const TRect& from, DWORD operation) {
    if (operation == WHITENESS || IsDIB32DC(source))
        return;
    const TRect area = UsesSource(operation) ? ReachedArea(target, source, from) : target.Normalized();
    // What a 32-bit screen has in its fourth bytes is anyone's guess.
    const bool alphaIsZero = operation == SRCCOPY && GetDeviceCaps(source, BITSPIXEL) != 32;
    if (!area.IsEmpty())
        RepairDCAlpha(dc, area, alphaIsZero ? TAlphaRepair::Invert : TAlphaRepair::ForceOpaque);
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
        RepairAfterBlit(dc, TRect::FromBounds(x, y, width, height), source,
                        TRect::FromBounds(sourceX, sourceY, width, height), operation);
    return done;
}

// The operation 0 is a copy that leaves any 32-bit DIB opaque, not only a picture's canvas.
BOOL WINAPI Rd_StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                          int sourceWidth, int sourceHeight, DWORD operation) {
    const DWORD real = operation == 0 ? SRCCOPY : operation;
    const BOOL done =
        RealGdi().StretchBlt(dc, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, real);
    if (done && (operation == 0 ? IsDIB32DC(dc) : IsPngAlphaDC(dc)))
        RepairAfterBlit(dc, TRect::FromBounds(x, y, width, height), source,
                        TRect::FromBounds(sourceX, sourceY, sourceWidth, sourceHeight), real);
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
    if (!HasAnyAlpha(picture->Pixels(), size) && drawOver(imageHeight, WHITENESS))
        DeriveAlpha(*picture, size);
    picture->DrawToDC(dc, {{x, y}, size}, TRect(size));
    return TRUE;
}

} // namespace vexo
