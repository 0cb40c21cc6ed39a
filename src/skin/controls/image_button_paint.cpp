#include "skin/controls/image_button.h"

#include "imaging/drawing/super_stretch.h"

namespace vexo {
namespace {

const TPicture& Either(bool wanted, const TPicture& picture, const TPicture& fallback) {
    return wanted && !picture.Empty() ? picture : fallback;
}

} // namespace

void TRdImageButton::Paint() {
    Canvas().Font().Assign(&Font());
    if (const TColor color = CaptionColor(); color != clDefault)
        Canvas().Font().SetColor(color);

    if (IsDesigning() && FImages.Normal.Empty())
        DrawDesignFrame(Canvas(), ClientRect());
    DrawBackground();
    OnPaintImage(*this);

    DrawCaption();
    DrawIconPicture();
    if (const TPicture& box = CheckBoxPicture(); FLayout.ShowCheckBox && !box.Empty())
        Canvas().Draw(CheckBoxRect().left, CheckBoxRect().top, *box.Graphic());
    OnPaintEnd(*this);
}

const TPicture& TRdImageButton::IconPicture() const {
    const TStatePictures& icons = Icons();
    if (!Enabled())
        return Either(true, icons.Disabled, icons.Normal);
    const TPicture* const byState[] = {&icons.Normal, &icons.Down, &icons.Hover, &icons.Selected};
    return Either(true, *byState[static_cast<int>(FIconState)], icons.Normal);
}

const TPicture& TRdImageButton::CheckBoxPicture() const {
    const TBoxPictures* const byState[] = {&FUncheckedBox, &FCheckedBox, &FGrayedBox};
    const TBoxPictures& box = *byState[static_cast<int>(FCheckState)];
    return Enabled() ? Either(FCheckBoxHover, box.Hover, box.Normal) : Either(true, box.Disabled, box.Normal);
}

TGraphic* TRdImageButton::Background() {
    const auto shows = [](bool wanted, const TPicture& picture) { return wanted && !picture.Empty(); };
    if (shows(FDrawState == TDrawState::Down && FHover, FImages.Down))
        return FImages.Down.Graphic();
    if (shows(FHover && Enabled() && FDrawState != TDrawState::Selected, FImages.Hover))
        return Blendable(FImages.Hover, FHoverCopy);
    if (shows(FDrawState == TDrawState::Disabled, FImages.Disabled))
        return FImages.Disabled.Graphic();
    if (shows(FDrawState == TDrawState::Selected, FImages.Selected))
        return FImages.Selected.Graphic();
    if (shows(FExpand, FExpandImage))
        return FExpandImage.Graphic();
    return Blendable(FImages.Normal, FNormalCopy);
}

// Our own kinds of picture can be cut into pieces and faded as they are; any other is converted once.
TGraphic* TRdImageButton::Blendable(const TPicture& picture, TPngImagePtr& copy) {
    if (picture.Empty() || dynamic_cast<TRdGraphic*>(picture.Graphic()))
        return picture.Graphic();
    if (!copy) {
        copy = std::make_shared<TPngImage>();
        copy->Assign(picture.Graphic());
    }
    return copy.get();
}

TColor TRdImageButton::CaptionColor() const {
    const TColor atRest = Checked() ? FFontCheckedColor : clDefault;
    switch (FDrawState) {
    case TDrawState::Down: return FFontDownColor;
    case TDrawState::Disabled: return FFontDisabledColor;
    case TDrawState::Selected: return FFontSelectedColor != clDefault ? FFontSelectedColor : atRest;
    default: return FHover && FFontHoverColor != clDefault ? FFontHoverColor : atRest;
    }
}

void TRdImageButton::DrawBackground() {
    if (FFade == TFade::None) {
        DrawSuperStretch(Canvas(), Background(), ClientRect(), FImageOption);
        return;
    }
    TGraphic* coming = Blendable(FImages.Hover, FHoverCopy);
    TGraphic* going = Blendable(FImages.Normal, FNormalCopy);
    if (FFade == TFade::Out)
        std::swap(coming, going);
    const auto step = static_cast<std::uint8_t>(FFadeStep);
    const std::uint8_t comingOpacity = FHoverEffect == TAniEffect::ibeDouble ? step : kOpaque;
    DrawSuperStretchEx(SourceOver(comingOpacity), Canvas(), coming, ClientRect(), FImageOption);
    DrawSuperStretchEx(SourceOver(kOpaque - step), Canvas(), going, ClientRect(), FImageOption);
}

void TRdImageButton::DrawCaption() {
    if (Caption().empty())
        return;
    const TPlacedCaption placed = PlacedCaption();
    const TSavedCanvas saved(Canvas());
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    const TRect& excluded = placed.Excluded;
    ExcludeClipRect(Canvas().Handle(), excluded.left, excluded.top, excluded.right, excluded.bottom);
    Canvas().TextRect(placed.Rect, Caption(), placed.Flags);
}

void TRdImageButton::DrawIconPicture() {
    const TPicture& icon = IconPicture();
    if (!FLayout.IconVisible || icon.Empty())
        return;
    const TRect place = IconRect();
    if (Enabled() || !Icons().Disabled.Empty()) {
        Canvas().Draw(place.left, place.top, *icon.Graphic());
        return;
    }
    TPngImage gray;
    gray.Assign(icon.Graphic());
    gray.DrawEx(Canvas(), place, TRect(icon.Size()), {.GrayMode = true});
}

} // namespace vexo
