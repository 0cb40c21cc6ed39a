#pragma once

#include "imaging/pixel.h"
#include "ui/collection.h"
#include "ui/graphics/font.h"
#include "ui/graphics/picture.h"
#include "ui/text_layout.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

// One layer of a TRdAnimator, which owns it: a picture, a text or both. Any thread may get and set Visible, Opacity,
// ImageLeft and ImageTop; all else belongs to the main thread.
class TRdAniLayer final : public TCollectionItem {
public:
    explicit TRdAniLayer(TCollection& collection);

    const TPropertyTable& Properties() const override;
    std::wstring DisplayName() const override { return FName; }

    const std::wstring& Name() const { return FName; }
    void SetName(std::wstring_view name) { Store(FName, name); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { Store(FVisible, visible); }
    std::uint8_t Opacity() const { return FOpacity; }
    void SetOpacity(std::uint8_t opacity) { Store(FOpacity, opacity); }
    int ZOrder() const { return Index(); }
    void SetZOrder(int order);
    // How often it has changed.
    std::uint64_t Frames() const { return FFrames; }

    TPicture& Image() { return FImage; }
    const TPicture& Image() const { return FImage; }
    // Null also moves the layer back to the corner.
    void SetImage(const TPicture* picture);
    int ImageLeft() const { return FImageLeft; }
    void SetImageLeft(int left) { Store(FImageLeft, left); }
    int ImageTop() const { return FImageTop; }
    void SetImageTop(int top) { Store(FImageTop, top); }
    // A size other than the picture's own turns AutoSize off.
    int ImageWidth() const { return FImageSize.cx; }
    void SetImageWidth(int width) { SetImageSize({width, ImageHeight()}); }
    int ImageHeight() const { return FImageSize.cy; }
    void SetImageHeight(int height) { SetImageSize({ImageWidth(), height}); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch) { Store(FStretch, stretch); }
    // Where the picture goes in a draw box with this client rectangle, before it is inflated or turned.
    TRect ImageRect(const TRect& box) const;

    std::int16_t Inflate() const { return FInflate; }
    void SetInflate(std::int16_t pixels) { Store(FInflate, pixels); }
    std::uint8_t Blur() const { return FBlur; }
    void SetBlur(std::uint8_t radius) { Store(FBlur, radius); }
    // Angles are in degrees, clockwise from the top.
    float Rotate() const { return FRotate; }
    void SetRotate(float angle) { Store(FRotate, NormalizeAngle(angle)); }
    float PieStart() const { return FPieStart; }
    void SetPieStart(float angle) { Store(FPieStart, NormalizeAngle(angle)); }
    float PieSweep() const { return FPieSweep; }
    void SetPieSweep(float angle) { Store(FPieSweep, NormalizeAngle(angle)); }
    TColor TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(TColor color) { Store(FTransparentColor, color); }
    std::uint8_t TransparentToler() const { return FTransparentToler; }
    void SetTransparentToler(std::uint8_t tolerance) { Store(FTransparentToler, tolerance); }

    const std::wstring& Text() const { return FText; }
    void SetText(std::wstring_view text);
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    TAlignment TextAlignH() const { return FTextAlignH; }
    void SetTextAlignH(TAlignment alignment) { Store(FTextAlignH, alignment); }
    TVerticalAlignment TextAlignV() const { return FTextAlignV; }
    void SetTextAlignV(TVerticalAlignment alignment) { Store(FTextAlignV, alignment); }
    int TextOffsetX() const { return FTextOffsetX; }
    void SetTextOffsetX(int offset) { Store(FTextOffsetX, offset); }
    int TextOffsetY() const { return FTextOffsetY; }
    void SetTextOffsetY(int offset) { Store(FTextOffsetY, offset); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap) { Store(FWordWrap, wrap); }
    TEllipsisPosition Ellipsis() const { return FEllipsis; }
    void SetEllipsis(TEllipsisPosition position) { Store(FEllipsis, position); }

    // The picture's pixels with straight alpha, converted on first use by GDI+, which must be running.
    std::vector<TBgra>& PrepareImage();

protected:
    // Another layer gets only the picture.
    void AssignTo(TPersistent& destination) const override;

private:
    static float NormalizeAngle(float angle);

    template <typename TField, typename TValue>
    void Store(TField& field, const TValue& value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }

    void Changed();
    void ImageChanged();
    void SetImageSize(TSize size);

    std::wstring FName;
    std::atomic<bool> FVisible = true;
    std::atomic<std::uint8_t> FOpacity = 255;
    std::atomic<int> FImageLeft = 0;
    std::atomic<int> FImageTop = 0;
    std::atomic<std::uint64_t> FFrames = 0;

    TPicture FImage;
    std::vector<TBgra> FPixels;
    TSize FImageSize;
    bool FAutoSize = true;
    bool FStretch = false;
    std::int16_t FInflate = 0;
    std::uint8_t FBlur = 0;
    float FRotate = 0;
    float FPieStart = 0;
    float FPieSweep = 360;
    TColor FTransparentColor = clNone;
    std::uint8_t FTransparentToler = 0;

    std::wstring FText;
    TFont FFont;
    TAlignment FTextAlignH = TAlignment::taCenter;
    TVerticalAlignment FTextAlignV = TVerticalAlignment::taVerticalCenter;
    int FTextOffsetX = 0;
    int FTextOffsetY = 0;
    bool FWordWrap = false;
    TEllipsisPosition FEllipsis = TEllipsisPosition::epNone;
};

} // namespace vexo
