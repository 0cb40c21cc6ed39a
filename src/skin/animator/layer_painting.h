#pragma once

// The two ways to paint an animator's layers into the client rectangle of its draw box.

#include "skin/animator/animator_layer.h"

#include <string_view>
#include <vector>

namespace vexo {

class TCanvas;

enum class TRdAniQuality { quLow, quNormal, quHigh };
enum class TRdAniTextStyle { tsNone, tsAntiAlias, tsClearType };

constexpr std::wstring_view EnumNames(TRdAniQuality /*quality*/) {
    return L"quLow quNormal quHigh";
}

constexpr std::wstring_view EnumNames(TRdAniTextStyle /*style*/) {
    return L"tsNone tsAntiAlias tsClearType";
}

struct TAnimatorLook {
    TColor Color = clNone;
    TRdAniQuality Quality = TRdAniQuality::quNormal;
    TRdAniTextStyle TextStyle = TRdAniTextStyle::tsNone;
};

// GDI+ must be running for these two, and they throw when it fails.
void PaintGdiPlus(HDC dc, const TRect& box, const TCollectionOf<TRdAniLayer>& layers, const TAnimatorLook& look);
std::vector<TBgra> ReadPixelsWithGdiPlus(const TGraphic& graphic);

// The fallback, which knows no background, blur, colour key or pie, and whose texts are opaque.
void PaintGdi(TCanvas& canvas, const TRect& box, const TCollectionOf<TRdAniLayer>& layers);

} // namespace vexo
