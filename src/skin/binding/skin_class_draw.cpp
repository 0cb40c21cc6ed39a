#include "skin/binding/skin_class_draw.h"

#include "skin/binding/skin_class.h"
#include "ui/property.h"
#include "ui/win_control.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr int kLargestScale = 2000;
constexpr int kLargestBlur = 100;

// Neither its constraints nor its anchors have a say: to them the control keeps its size.
void ResizeWindow(TWinControl& control, TSize size) {
    control.DisableAlign();
    const TScopeExit realign([&] {
        control.ControlState().Exclude(TControlStateFlag::csAlignmentNeeded);
        control.EnableAlign();
        control.Realign();
    });
    const TScopedMember aligning(control.ControlState(), TControlStateFlag::csAligning);
    if (control.HandleAllocated()) {
        SetWindowPos(control.WindowHandle(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    } else {
        control.SetBounds(control.Left(), control.Top(), size.cx, size.cy);
    }
}

} // namespace

const TPropertyTable& TRdSkinClassDraw::Properties() const {
    using T = TRdSkinClassDraw;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdSkinClassDraw", TPersistent::Properties())
        .Add(L"DrawAlpha", &T::DrawAlpha, &T::SetDrawAlpha).Default(TOptions{}.Alpha)
        .Add(L"DrawScale", &T::DrawScale, &T::SetDrawScale).Default(TOptions{}.Scale)
        .Add(L"DrawBkgBlur", &T::DrawBkgBlur, &T::SetDrawBkgBlur)
        .Add(L"DrawBlur", &T::DrawBlur, &T::SetDrawBlur)
        .Add(L"DrawGray", &T::DrawGray, &T::SetDrawGray)
        .Add(L"SmoothFilter", &T::SmoothFilter, &T::SetSmoothFilter).Default(TOptions{}.SmoothFilter)
        .Add(L"MergeBkg", &T::MergeBkg, &T::SetMergeBkg);
    // clang-format on
    return table;
}

void TRdSkinClassDraw::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TRdSkinClassDraw*>(source);
    if (source && !other)
        return TPersistent::Assign(source);
    const TOptions options = other ? other->FOptions : TOptions{};
    SetDrawBkgBlur(options.BkgBlur);
    SetDrawBlur(options.Blur);
    SetDrawAlpha(options.Alpha);
    SetDrawGray(options.Gray);
    SetDrawScale(options.Scale);
    SetSmoothFilter(options.SmoothFilter);
    SetMergeBkg(options.MergeBkg);
}

template <typename T>
void TRdSkinClassDraw::Change(T& option, T value) {
    if (option == value)
        return;
    option = value;
    if (TControl* control = FSkin.Control())
        control->Invalidate();
}

void TRdSkinClassDraw::SetDrawAlpha(int value) {
    Change(FOptions.Alpha, std::clamp<int>(value, 0, kOpaque));
}

void TRdSkinClassDraw::SetDrawScale(int value) {
    value = std::clamp(value, 1, kLargestScale);
    auto* window = dynamic_cast<TWinControl*>(FSkin.Control());
    if (!window || value == DrawScale())
        return Change(FOptions.Scale, value);

    if (DrawScale() == kUnscaled)
        FUnscaledSize = window->BoundsRect().Size();
    // Below 100 the window keeps its size, so it must pass through its unscaled size on the way there.
    FOptions.Scale = DrawScale() > kUnscaled ? std::max(value, kUnscaled) : value;
    if (DrawScale() >= kUnscaled) {
        ResizeWindow(*window, {MulDiv(FUnscaledSize.cx, DrawScale(), kUnscaled),
                               MulDiv(FUnscaledSize.cy, DrawScale(), kUnscaled)});
    }
    window->Invalidate();
}

void TRdSkinClassDraw::SetDrawBkgBlur(int value) {
    value = std::clamp(value, 0, kLargestBlur);
    if (value == DrawBkgBlur())
        return;
    FSkin.Compositor().BackgroundValid = false;
    FSkin.Compositor().DirtyRect = {};
    Change(FOptions.BkgBlur, value);
}

void TRdSkinClassDraw::SetDrawBlur(int value) {
    Change(FOptions.Blur, std::clamp(value, 0, kLargestBlur));
}

void TRdSkinClassDraw::SetDrawGray(bool value) {
    Change(FOptions.Gray, value);
}

void TRdSkinClassDraw::SetSmoothFilter(TPngSmoothFilter value) {
    Change(FOptions.SmoothFilter, value);
}

void TRdSkinClassDraw::SetMergeBkg(bool value) {
    Change(FOptions.MergeBkg, value);
}

} // namespace vexo
