#include "skin/controls/progress_bar.h"

#include "base/numbers.h"
#include "imaging/drawing/super_stretch.h"
#include "ui/property.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr int kBoosterStep = 4;
constexpr int kDefaultInterval = 30;

} // namespace

TRdProgressBar::TRdProgressBar(TComponent* owner) : TRdPaintBox(owner) {
    const auto changed = [this](auto&...) { PicturesChanged(); };
    FImgBackground.OnChange = FImgBar.OnChange = FImgBooster.OnChange = changed;
    FImgBackgroundOption.OnChange = FImgBarOption.OnChange = changed;

    FBoosterTimer.SetEnabled(false);
    SetImgInterval(kDefaultInterval);
    FBoosterTimer.SetOnTimer([this] { BoosterTick(); });
}

const TPropertyTable& TRdProgressBar::Properties() const {
    using T = TRdProgressBar;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdProgressBar", TRdPaintBox::Properties())
        .Add(L"Max", &T::Max, &T::SetMax).Default(100)
        .Add(L"Min", &T::Min, &T::SetMin)
        .Add(L"Position", &T::Position, &T::SetPosition)
        .Object(L"ImgBackground", &T::ImgBackground)
        .Object(L"ImgBackgroundOption", &T::ImgBackgroundOption)
        .Object(L"ImgBar", &T::ImgBar)
        .Object(L"ImgBarOption", &T::ImgBarOption)
        .Object(L"ImgBooster", &T::ImgBooster)
        .Add(L"ImgBoosterY", &T::ImgBoosterY, &T::SetImgBoosterY)
        .Add(L"ImgInterval", &T::ImgInterval, &T::SetImgInterval).Default(kDefaultInterval);
    // clang-format on
    return table;
}

void TRdProgressBar::SetPosition(int value) {
    if (value != FPosition)
        Change(FPosition, std::min(std::max(value, FMin), FMax));
}

int TRdProgressBar::FilledWidth() const {
    const std::int64_t range = std::int64_t{FMax} - FMin;
    const std::int64_t done = std::min(std::int64_t{FPosition} - FMin, range);
    if (done <= 0)
        return 0;
    const auto share = static_cast<int>((Width() * done + range - 1) / range);
    return std::min(std::max(share, FImgBarOption.Left() + FImgBarOption.Right()), Width());
}

void TRdProgressBar::SetImgInterval(int value) {
    FBoosterTimer.SetInterval(std::chrono::milliseconds(std::max(value, 0)));
}

void TRdProgressBar::Loaded() {
    TRdPaintBox::Loaded();
    Refresh();
}

void TRdProgressBar::Paint() {
    DrawSuperStretch(Canvas(), FImgBackground.Graphic(), ClientRect(), FImgBackgroundOption);
    if (const int filled = FilledWidth(); filled > 0)
        DrawSuperStretch(Canvas(), FImgBar.Graphic(), TRect(0, 0, filled, Height()), FImgBarOption);
    if (FImgBooster.Graphic() && FPosition < FMax && FBoosterX > 0 && BoosterFits())
        Canvas().Draw(FBoosterX, FImgBoosterY, *FImgBooster.Graphic());
    TRdPaintBox::Paint();
}

void TRdProgressBar::TextChanged() {
    SetPosition(ParseInt(Text()).value_or(0));
}

void TRdProgressBar::Change(int& field, int value) {
    if (std::exchange(field, value) != value)
        Refresh();
}

void TRdProgressBar::PicturesChanged() {
    FImgBackgroundOption.AnswerMarginsRequest(FImgBackground.Size());
    FImgBarOption.AnswerMarginsRequest(FImgBar.Size());
    if (!FImgBooster.Graphic())
        FBoosterX = 0;
    Refresh();
}

void TRdProgressBar::Refresh() {
    if (IsLoading())
        return;
    FBoosterTimer.SetEnabled(FImgBooster.Graphic() && FPosition > FMin);
    Invalidate();
}

// The booster starts again so far out of sight that every round takes equally long.
void TRdProgressBar::BoosterTick() {
    if (Visible() && FilledWidth() > 0)
        Change(FBoosterX, BoosterFits() ? FBoosterX + kBoosterStep : FilledWidth() - Width());
}

} // namespace vexo
