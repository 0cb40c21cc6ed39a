#include "skin/animator/animator_layer.h"

#include "base/format.h"
#include "base/text.h"
#include "skin/animator/animator.h"
#include "skin/animator/layer_painting.h"
#include "ui/property.h"

#include <algorithm>
#include <cmath>

namespace vexo {

TRdAniLayer::TRdAniLayer(TCollection& collection)
    : TCollectionItem(collection), FName(Format(L"layer_%d", Index() + 1)) {
    FImage.OnChange = [this](TPersistent&) { ImageChanged(); };
    FFont.OnChange = [this](TPersistent&) { Changed(); };
}

const TPropertyTable& TRdAniLayer::Properties() const {
    using T = TRdAniLayer;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdAniLayer", TCollectionItem::Properties())
        .Add(L"Name", &T::Name, &T::SetName)
        .Add(L"Visible", &T::Visible, &T::SetVisible).Default(true)
        .Add(L"Opacity", &T::Opacity, &T::SetOpacity).Default(255)
        .Add(L"ZOrder", &T::ZOrder, &T::SetZOrder).NotStored()
        .ReadOnly(L"Frames", [](const T& layer) { return static_cast<std::int64_t>(layer.Frames()); })
        .Object(L"Image", &T::FImage)
        .Add(L"ImageLeft", &T::ImageLeft, &T::SetImageLeft)
        .Add(L"ImageTop", &T::ImageTop, &T::SetImageTop)
        .Add(L"ImageWidth", &T::ImageWidth, &T::SetImageWidth)
        .Add(L"ImageHeight", &T::ImageHeight, &T::SetImageHeight)
        .Add(L"AutoSize", &T::AutoSize, &T::SetAutoSize).Default(true)
        .Add(L"Stretch", &T::Stretch, &T::SetStretch)
        .Add(L"Inflate", &T::Inflate, &T::SetInflate)
        .Add(L"Blur", &T::Blur, &T::SetBlur)
        .Add(L"Rotate", &T::Rotate, &T::SetRotate)
        .Add(L"PieStart", &T::PieStart, &T::SetPieStart)
        .Add(L"PieSweep", &T::PieSweep, &T::SetPieSweep).Default(360.0F)
        .Add(L"TransparentColor", &T::TransparentColor, &T::SetTransparentColor).Default(clNone)
        .Add(L"TransparentToler", &T::TransparentToler, &T::SetTransparentToler)
        .Add(L"Text", &T::Text, &T::SetText)
        .Object(L"Font", &T::FFont)
        .Add(L"TextAlignH", &T::TextAlignH, &T::SetTextAlignH).Default(TAlignment::taCenter)
        .Add(L"TextAlignV", &T::TextAlignV, &T::SetTextAlignV).Default(TVerticalAlignment::taVerticalCenter)
        .Add(L"TextOffsetX", &T::TextOffsetX, &T::SetTextOffsetX)
        .Add(L"TextOffsetY", &T::TextOffsetY, &T::SetTextOffsetY)
        .Add(L"WordWrap", &T::WordWrap, &T::SetWordWrap)
        .Add(L"Ellipsis", &T::Ellipsis, &T::SetEllipsis);
    // clang-format on
    return table;
}

void TRdAniLayer::SetZOrder(int order) {
    SetIndex(std::clamp(order, 0, Collection().Count() - 1));
}

void TRdAniLayer::SetImage(const TPicture* picture) {
    FImage.Assign(picture);
    if (!picture)
        FImageLeft = FImageTop = 0;
    FImageSize = FImage.Size();
    Changed();
}

void TRdAniLayer::SetAutoSize(bool autoSize) {
    if (autoSize)
        FImageSize = FImage.Size();
    Store(FAutoSize, autoSize);
}

TRect TRdAniLayer::ImageRect(const TRect& box) const {
    return FStretch ? box : TRect({FImageLeft, FImageTop}, FImageSize);
}

void TRdAniLayer::SetText(std::wstring_view text) {
    Store(FText, Trim(text).empty() ? std::wstring_view() : text);
}

std::vector<TBgra>& TRdAniLayer::PrepareImage() {
    if (FPixels.empty() && !FImage.Empty())
        FPixels = ReadPixelsWithGdiPlus(*FImage.Graphic());
    return FPixels;
}

void TRdAniLayer::AssignTo(TPersistent& destination) const {
    if (auto* layer = dynamic_cast<TRdAniLayer*>(&destination))
        layer->SetImage(&FImage);
    else
        TCollectionItem::AssignTo(destination);
}

float TRdAniLayer::NormalizeAngle(float angle) {
    return std::abs(angle) <= 360 ? angle : std::fmod(angle, 360.0F);
}

// Goes straight to the animator, since the collection's bookkeeping is not made for other threads.
void TRdAniLayer::Changed() {
    auto& animator = static_cast<TRdAnimator&>(*Collection().GetOwner());
    animator.Repaint();
    if (!animator.IsDesigning())
        ++FFrames;
}

void TRdAniLayer::ImageChanged() {
    FPixels.clear();
    if (FAutoSize)
        FImageSize = FImage.Size();
    Changed();
}

void TRdAniLayer::SetImageSize(TSize size) {
    if (size != FImageSize && size != FImage.Size())
        FAutoSize = false;
    Store(FImageSize, size);
}

} // namespace vexo
