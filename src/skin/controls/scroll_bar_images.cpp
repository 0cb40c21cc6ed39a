#include "skin/controls/scroll_bar_images.h"

#include "skin/controls/scroll_bar_ex.h"

#include <array>

namespace vexo {
namespace {

using T = TRdScrollBarImages;
constexpr std::array kPictures{&T::BtnLeft,       &T::BtnLeftHot,  &T::BtnRight,       &T::BtnRightHot,
                               &T::ScrollBgTop,   &T::ScrollBg,    &T::ScrollBgBottom, &T::TrackTop,
                               &T::TrackTopHot,   &T::TrackCenter, &T::TrackCenterHot, &T::TrackBottom,
                               &T::TrackBottomHot};

} // namespace

TRdScrollBarImages::TRdScrollBarImages(TRdScrollBarEx& bar) : FBar(bar) {
    const auto changed = [this](auto&...) { Changed(); };
    for (const auto picture : kPictures)
        (this->*picture).OnChange = changed;
    ScrollBg_Option.OnChange = Track_Option.OnChange = changed;
}

void TRdScrollBarImages::Assign(const TPersistent* source) {
    if (!source) {
        FBar.SetParentColor(true);
        for (const auto picture : kPictures)
            (this->*picture).Clear();
        return;
    }
    const auto* other = dynamic_cast<const TRdScrollBarImages*>(source);
    if (!other)
        return TPersistent::Assign(source);
    if (other == this)
        return;

    // The thickness is not to follow a half-copied set.
    FBar.SetAutoSize(false);
    for (const auto picture : kPictures)
        (this->*picture).Assign(&(other->*picture));
    ScrollBg_Option.Assign(&other->ScrollBg_Option);
    Track_Option.Assign(&other->Track_Option);
    FBar.SetAutoArrow(other->FBar.AutoArrow());
    FBar.SetAllowArrow(other->FBar.AllowArrow());
    FBar.SetAutoHide(other->FBar.AutoHide());
    FBar.SetAutoCenter(other->FBar.AutoCenter());
    FBar.SetAutoSize(other->FBar.AutoSize());
    FBar.SetColor(other->FBar.Color());
}

void TRdScrollBarImages::Changed() {
    ScrollBg_Option.AnswerMarginsRequest(ScrollBg.Size());
    Track_Option.AnswerMarginsRequest(TrackCenter.Size());
    FBar.LooksChanged();
}

} // namespace vexo
